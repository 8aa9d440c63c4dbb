/*
 * Checks an address character by character and, if it passes, hands it to the launch function.
 * Accepts splits it into scheme, host, port and rest, and each part must pass its own test.
 * OpenURL runs that check before it looks at the launch function, so a bad address is refused even
 * where nothing can be opened.
 */
#include "engine/services/DesktopUrlOpener.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace eng {

namespace {

// Plain ASCII ranges, independent of the locale; the bytes of accented letters do not pass.
bool IsAlnum(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// A host name: dot-separated labels of letters, digits and inner hyphens.
bool IsHost(std::string_view host) {
    if (host.empty() || host.size() > 253) return false;
    size_t start = 0;
    while (start <= host.size()) {
        size_t dot = host.find('.', start);
        std::string_view label = host.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        // Two dots in a row, or one at either end, give an empty label: "a.b." is refused for its
        // last one.
        if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') return false;
        for (char c : label)
            if (!IsAlnum(c) && c != '-') return false;
        if (dot == std::string_view::npos) return true;
        start = dot + 1;
    }
    return false;
}

// The path, query and fragment: unreserved and reserved characters of an address, and
// percent escapes.
bool IsRest(std::string_view rest) {
    static constexpr std::string_view allowed = "-._~:/?#[]@!$&'()*+,;=";
    for (size_t i = 0; i < rest.size(); ++i) {
        char c = rest[i];
        if (c == '%') {
            // Both digits must exist before they are read: a "%4" at the very end is refused.
            if (i + 2 >= rest.size() || !IsHex(rest[i + 1]) || !IsHex(rest[i + 2])) return false;
            i += 2;
        } else if (!IsAlnum(c) && allowed.find(c) == std::string_view::npos) {
            return false;
        }
    }
    return true;
}

} // namespace

bool DesktopUrlOpener::Accepts(std::string_view url) {
    constexpr std::string_view scheme = "https://";
    if (url.size() <= scheme.size() || url.substr(0, scheme.size()) != scheme) return false;
    std::string_view rest = url.substr(scheme.size());
    // After the scheme, "a.b:8443/x?y=1" splits into the authority "a.b:8443" and the rest
    // "/x?y=1".
    size_t end = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end);
    // A port, if any; user names and passwords in front of the host are refused (they dress up
    // one host as another).
    std::string_view host = authority;
    // Splits at the first colon, so in "user:pw@host" the text "pw@host" fails as a port; without
    // a colon, IsHost refuses the "@".
    if (size_t colon = authority.find(':'); colon != std::string_view::npos) {
        std::string_view port = authority.substr(colon + 1);
        if (port.empty() || port.size() > 5) return false;
        for (char c : port)
            if (c < '0' || c > '9') return false;
        host = authority.substr(0, colon);
    }
    return IsHost(host) && IsRest(rest);
}

std::unique_ptr<DesktopUrlOpener> DesktopUrlOpener::System() {
    return std::make_unique<DesktopUrlOpener>([](const char* url) { return SDL_OpenURL(url); });
}

void DesktopUrlOpener::OpenURL(const std::string& url) {
    if (!Accepts(url)) {
        Log::Warn("open URL: refused an address that is not a well-formed https address");
        return;
    }
    if (!m_launch) {
        Log::Info("open URL: this run opens no addresses (no desktop window)");
        return;
    }
    // The launch function takes a C string. Accepts lets no zero byte through, so what is opened
    // is the whole address that was checked.
    if (m_launch(url.c_str()) != 0) Log::Warn("open URL: the desktop could not open the address: ", SDL_GetError());
}

} // namespace eng
