/*
 * Cuts an address into scheme, host, port and path from left to right, refusing it at the first
 * rule it breaks. Parse puts the reason into the caller's string and returns nothing, so a partly
 * filled result never gets out. Origin joins the first three parts again, with the port written
 * out even when it is the default.
 */
#include "engine/net/HttpAddress.h"

#include <charconv>

namespace engine {

namespace {

bool Fail(std::string* problem, const char* why) {
    if (problem) *problem = why;
    return false;
}

// Plain ASCII ranges, independent of the locale. Brackets and colons are not among them, so a
// bracketed IPv6 host is refused.
bool HostCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

}  // namespace

std::string HttpAddress::Origin() const { return scheme + "://" + host + ":" + std::to_string(port); }

std::optional<HttpAddress> HttpAddress::Parse(std::string_view address, std::string* problem) {
    HttpAddress parsed;
    // The cast keeps bytes from 0x80 up from comparing as negative; they pass here but not in the
    // host. Line breaks are caught, so none reaches the request through the path.
    for (char c : address)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) {
            Fail(problem, "the address holds a blank or a control character");
            return std::nullopt;
        }
    const std::size_t schemeEnd = address.find("://");
    if (schemeEnd == std::string_view::npos) {
        Fail(problem, "the address has no http:// or https:// in front");
        return std::nullopt;
    }
    std::string scheme(address.substr(0, schemeEnd));
    for (char& c : scheme) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (scheme != "http" && scheme != "https") {
        Fail(problem, "only http and https addresses are requested");
        return std::nullopt;
    }
    parsed.scheme = scheme;
    std::string_view rest = address.substr(schemeEnd + 3);
    // A query or fragment may follow the host without a slash, so all three marks end the
    // authority.
    const std::size_t pathStart = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, pathStart);
    if (authority.find('@') != std::string_view::npos) {
        Fail(problem, "the address carries a user name");
        return std::nullopt;
    }
    std::string_view host = authority;
    parsed.port = scheme == "https" ? 443 : 80;
    if (const std::size_t colon = authority.rfind(':'); colon != std::string_view::npos) {
        host = authority.substr(0, colon);
        const std::string_view digits = authority.substr(colon + 1);
        int port = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
        // The number must use up all the digits: "80a" stops early and is refused, as are an empty
        // port after the colon and 70000.
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || port < 1 || port > 65535) {
            Fail(problem, "the address's port is not a number from 1 to 65535");
            return std::nullopt;
        }
        parsed.port = port;
    }
    if (host.empty()) {
        Fail(problem, "the address names no host");
        return std::nullopt;
    }
    for (char c : host)
        if (!HostCharacter(c)) {
            Fail(problem, "the address's host holds a character a host name cannot");
            return std::nullopt;
        }
    parsed.host = std::string(host);
    std::string path = pathStart == std::string_view::npos ? std::string() : std::string(rest.substr(pathStart));
    // The fragment is dropped and the query kept, so "?a=1#top" becomes "?a=1" and then "/?a=1"
    // below.
    if (const std::size_t fragment = path.find('#'); fragment != std::string::npos) path.erase(fragment);
    if (path.empty() || path[0] != '/') path.insert(0, "/");
    parsed.path = std::move(path);
    return parsed;
}

}  // namespace engine
