#pragma once
// A plain web address split for a request: only http and https, a host, an optional port and
// a path. Anything else (another scheme, a user part, spaces or control characters) is refused.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct HttpAddress {
    std::string scheme;  // "http" or "https"
    std::string host;
    int port = 0;        // the scheme's default when the address names none
    std::string path;    // "/" when the address names none; the query stays on it

    // "scheme://host:port", what a client connects to.
    std::string Origin() const;

    // The address split, or nothing with the reason in `problem`.
    static std::optional<HttpAddress> Parse(std::string_view address, std::string* problem = nullptr);
};

}  // namespace engine
