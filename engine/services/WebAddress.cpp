/*
 * Checks web addresses and passes accepted ones to an installed opener, or records them when there
 * is none. Open relies on Refusal, where an empty answer means accepted and other text goes to the
 * log with the address. The opener and the recorded list are function-local statics, shared by all
 * callers without a lock. Recorded addresses stay until ClearRequests, even if an opener is set
 * later.
 */
#include "engine/services/WebAddress.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "engine/services/ControlCharacters.h"
#include "engine/services/Log.h"

namespace engine {

namespace {

std::string Lowercase(std::string_view text) {
    std::string out(text);
    // Taken as unsigned char because std::tolower is undefined for most negative values, which
    // bytes above 0x7F become where char is signed.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// The host of an authority "user@host:port", "host" or "[v6]:port".
std::string_view Host(std::string_view authority) {
    // The last '@' ends the user part, so "a@b@host" leaves "host".
    if (const auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    if (authority.starts_with('[')) {
        const auto close = authority.find(']');
        // Colons inside the brackets belong to the address, so "[::1]:80" gives "[::1]". Without a
        // closing bracket the host is empty, and Refusal turns the address down.
        return close == std::string_view::npos ? std::string_view{} : authority.substr(0, close + 1);
    }
    return authority.substr(0, authority.find(':'));
}

}  // namespace

std::string WebAddress::Refusal(const std::string& url) {
    if (url.find(' ') != std::string::npos || HasControlCharacter(url))
        return "it contains a space or a control character";
    const auto separator = url.find("://");
    // Without a separator this takes the whole address; the next test refuses that case before
    // separator + 3 is used.
    const std::string scheme = Lowercase(std::string_view(url).substr(0, separator));
    if (separator == std::string::npos || (scheme != "http" && scheme != "https"))
        return "only http and https addresses are opened";
    const std::string_view rest = std::string_view(url).substr(separator + 3);
    // The authority ends at the first '/', '?' or '#': a rest of ":80/a" is cut to ":80", whose
    // host is empty, so it is refused.
    if (Host(rest.substr(0, rest.find_first_of("/?#"))).empty()) return "it names no host";
    return {};
}

bool WebAddress::Open(const std::string& url) {
    if (const std::string refusal = Refusal(url); !refusal.empty()) {
        Log::Write("WebAddress: refused \"" + EscapeControlCharacters(url) + "\": " + refusal);
        return false;
    }
    if (const Opener& opener = CurrentOpener())
        opener(url);
    else
        RecordedRequests().push_back(url);
    return true;
}

void WebAddress::SetOpener(Opener opener) {
    CurrentOpener() = std::move(opener);
}

// The reference is to the live list, so later calls to Open and ClearRequests can change what the
// caller sees.
const std::vector<std::string>& WebAddress::Requests() {
    return RecordedRequests();
}

void WebAddress::ClearRequests() {
    RecordedRequests().clear();
}

WebAddress::Opener& WebAddress::CurrentOpener() {
    static Opener opener;
    return opener;
}

std::vector<std::string>& WebAddress::RecordedRequests() {
    static std::vector<std::string> requests;
    return requests;
}

}  // namespace engine
