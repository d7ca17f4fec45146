#pragma once
// What a field reader needs to know: whether it reads a saved document or a scene file, where
// problems are reported, and (for scene files) how references by path are resolved later.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class AssetLoader;
class ClipSource;
class Referable;
class SceneObject;

class ReferenceResolver {
public:
    virtual ~ReferenceResolver() = default;
    // Resolve `path` once every object exists; `bind` returns an error text, empty when it bound.
    virtual void Defer(std::string path, std::string where,
                       std::function<std::string(SceneObject*)> bind) = 0;
    // While binding: the object at `path` (relative paths start at `from`), or null.
    virtual SceneObject* Lookup(const std::string& path, SceneObject* from) const = 0;
};

struct ReadContext {
    enum class Mode { Document, Scene };
    Mode mode = Mode::Document;
    std::vector<std::string>* errors = nullptr;
    std::string where;                      // "file: object path: Class.field"
    ReferenceResolver* resolver = nullptr;  // scene mode
    AssetLoader* assets = nullptr;          // pictures named in scene files
    const ClipSource* clips = nullptr;      // clips named in scene files

    void Error(const std::string& message) const {
        if (errors) errors->push_back(where.empty() ? message : where + ": " + message);
    }
};

// Maps objects of a copied tree to their copies, so references inside the tree follow the copy.
class CopyContext {
public:
    virtual ~CopyContext() = default;
    virtual Referable* Remap(const Referable* original) const = 0;
};

}  // namespace engine
