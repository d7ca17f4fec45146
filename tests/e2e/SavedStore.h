#pragma once
// Every key and value of a preference store file, read straight from the file as the next start of the
// game would find it (a journal left by a killed run is taken in). Empty when there is no such file.
#include <filesystem>
#include <map>
#include <string>

std::map<std::string, std::string> ReadSavedStore(const std::filesystem::path& file);
