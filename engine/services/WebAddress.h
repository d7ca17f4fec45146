#pragma once
// Opening a web address in the device's browser. Only http and https addresses with a host go out;
// anything else a scene might carry (files, scripts, app links) is refused and logged. Main thread only.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class WebAddress {
public:
    using Opener = std::function<void(const std::string& url)>;

    // True when the address was accepted and handed on.
    static bool Open(const std::string& url);

    // The front end installs the browser call; an empty opener means headless.
    static void SetOpener(Opener opener);

    // Addresses accepted while no opener was installed, oldest first.
    static const std::vector<std::string>& Requests();
    static void ClearRequests();

private:
    // Why the address may not be opened, or empty when it may.
    static std::string Refusal(const std::string& url);
    static Opener& CurrentOpener();
    static std::vector<std::string>& RecordedRequests();
};

}  // namespace engine
