#include <gtest/gtest.h>

#include <string>

#include "pdf/LinkText.h"

namespace vane {
namespace {

TEST(LinkTextTest, KnownUrlSchemesAndLimits) {
    struct Case {
        std::string address;
        bool url;
    } cases[] = {
        {"http://example.org", true},
        {"HTTPS://Example.org:8443/a/b?x=1#top", true},
        {"ftp://user:secret@files.example.org/pub", true},
        {"gopher://g.example.org", true},
        {"file:///C:/docs/readme.txt", true},
        {"news:comp.lang.c", true},
        {"mailto:someone@example.org", true},
        {"socks://proxy:1080", true},
        {"www.example.org", false},  // no scheme
        {"docs/readme.txt", false},  // relative file name
        {"telnet://host", false},    // scheme not known
        {"mailto://someone@example.org", false},
        {"http://host:80x/", false},  // port not a number
        {"http://" + std::string(256, 'h'), true},
        {"http://" + std::string(257, 'h'), false},
        {"http://" + std::string(128, 'u') + "@host", true},
        {"http://" + std::string(129, 'u') + "@host", false},
        {"http://u:" + std::string(129, 'p') + "@host", false},
        {"http://host/" + std::string(2047, 'p'), true},
        {"http://host/" + std::string(2048, 'p'), false},
        {"http://host/?" + std::string(2047, 'q'), true},
        {"http://host/#" + std::string(2048, 'q'), false},
        {std::string(33, 'x') + ":rest", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address.substr(0, 60));
        EXPECT_EQ(is_known_url(c.address), c.url);
    }
}

TEST(LinkTextTest, PostScriptStringEscapes) {
    struct Case {
        std::string text;
        std::string written;
    } cases[] = {
        {"http://example.org/a?b=1", "http://example.org/a?b=1"},
        {"http://example.org/f(1)", "http://example.org/f\\(1\\)"},
        {"http://example.org/unbalanced)", "http://example.org/unbalanced\\)"},
        {"file:///C:\\docs\\a.txt", "file:///C:\\\\docs\\\\a.txt"},
        {"http://example.org/caf\xC3\xA9", "http://example.org/caf\\303\\251"},
        {"a\tb\x7F", "a\\011b\\177"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(postscript_string(c.text), c.written);
    }
}

}  // namespace
}  // namespace vane
