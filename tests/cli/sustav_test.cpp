// What kvadrelon-cli takes from the system, tested on every system (also
// cross-built and run under wine).
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/sustav.h"

namespace {

// The Windows streams end each line with CR LF exactly once, however the
// text arrives: a LF alone, a CR LF already there, a CR LF split between
// two writes, a lone CR.
TEST(CrLfBuffer, EachLineEndsWithOneCrLf)
{
    const struct {
        std::vector<std::string> dijelovi;
        std::string ocekivano;
    } slucajevi[] = {
        {{"a\nb\n"}, "a\r\nb\r\n"},
        {{"a\r\nb\r\n"}, "a\r\nb\r\n"},
        {{"a\r", "\nb"}, "a\r\nb"},
        {{"a\r", "b\n"}, "a\rb\r\n"},
        {{"\n\n"}, "\r\n\r\n"},
        {{"Poruka: Nema kombinacije.\r\nOdaberite \"Ploča - šipke\".\n"},
         "Poruka: Nema kombinacije.\r\nOdaberite \"Ploča - šipke\".\r\n"},
        {{""}, ""},
    };
    for (const auto& s : slucajevi) {
        std::ostringstream cilj;
        TCrLfBuffer buf(cilj.rdbuf());
        std::ostream out(&buf);
        for (const auto& d : s.dijelovi)
            out << d;
        out.put('x').flush();
        EXPECT_EQ(cilj.str(), s.ocekivano + "x");
    }
    // one character at a time, as std::endl and put write
    std::ostringstream cilj;
    TCrLfBuffer buf(cilj.rdbuf());
    std::ostream out(&buf);
    out << 'a' << std::endl;
    out.put('\r').put('\n').put('\n');
    EXPECT_EQ(cilj.str(), "a\r\n\r\n\r\n");
}

}  // namespace
