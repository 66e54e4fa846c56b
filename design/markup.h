// Engineering text markup: brace tokens for Croatian and Greek letters and
// symbols, "_" "^" "*" toggles for subscript, superscript and bold.
// Texts are UTF-8 std::string; tokens are plain ASCII inside them.
#pragma once

#include <array>
#include <string>
#include <string_view>

// One token of the markup and what each renderer makes of it. The RTF
// renderer writes every token as its character; the plain renderer writes
// the plain text (a token without one stays as typed); the sketch draws the
// tokens marked for it as glyphs of its code page.
struct TMarkupToken {
    std::string_view token;   // "{ch}"
    char32_t znak;            // the character it stands for
    std::string_view obican;  // plain text; empty when the plain renderer leaves the token
    bool skica;               // drawn as a glyph by the sketch
};

// The table of all tokens. No token is the start of another (each ends with
// its only "}"), so at most one matches at any place of a text.
extern const std::array<TMarkupToken, 37> MarkupTokeni;

// The token that starts at S[i], or nullptr.
const TMarkupToken* TokenNa(std::string_view S, size_t i);

// Replaces every occurrence of `od` in `s` by `u`, scanning left to right.
std::string ZamijeniSve(std::string s, std::string_view od, std::string_view u);

// Plain rendering for the memo, list boxes and message boxes.
std::string UObicanTekst(const std::string& s);

// Appends the UTF-8 encoding of a code point.
void DodajUtf8(std::string& out, char32_t cp);

// Decodes the code point starting at s[i]; advances i. Invalid bytes come
// back as U+FFFD, one byte at a time.
char32_t CitajUtf8(std::string_view s, size_t& i);

// Trims blanks and control characters (bytes up to 0x20) from both ends.
std::string Obrezi(std::string_view s);
