// A Windows program that answers questions about settings files with the system's own
// profile functions, so that tests can hold our reader and writer against them. It is
// built by the Windows build of the core and run under Wine.
//
//   azc-profile-probe REQUESTS ANSWERS
//
// REQUESTS holds one request a line; ANSWERS gets one line for each. Every word of a
// request after the first is text written as hex digits of its UTF-8 bytes ("-" for none),
// and so is every answer, so that any byte, a NUL or a line end included, passes through.
//
//   read FILE SECTION KEY   "A" and the bytes GetPrivateProfileStringA returns, a blank,
//                           "W" and what GetPrivateProfileStringW returns, as UTF-8; both
//                           into buffers of 2048 characters, as the game reads
//   dump FILE               everything the profile functions see: for the entries before
//                           any section and then for each section that
//                           GetPrivateProfileSectionNamesW names, in order, "S" and the
//                           section's name, then "E" and each entry that
//                           GetPrivateProfileSectionW returns for it
//   write FILE SECTION KEY VALUE    WritePrivateProfileStringW; "1" when it succeeded
//
// Names reach the A functions as they stand (bytes of the ANSI code page) and the W ones
// converted from UTF-8. A batch of requests is answered by one start, as each start of a
// program under Wine takes a while.
#include "HexWords.h"

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using hexwords::FromHex;
using hexwords::ToHex;

std::wstring wide(const std::string& utf8)
{
    if (utf8.empty())
        return {};
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), nullptr, 0);
    std::wstring text(std::size_t(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), text.data(), length);
    return text;
}

std::string utf8(const wchar_t* text, std::size_t length)
{
    if (length == 0)
        return {};
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text, int(length), nullptr, 0, nullptr, nullptr);
    std::string bytes(std::size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, int(length), bytes.data(), size, nullptr, nullptr);
    return bytes;
}

// The strings of a list that ends in two NULs.
std::vector<std::wstring> listOf(const wchar_t* list)
{
    std::vector<std::wstring> items;
    for (const wchar_t* item = list; *item; item += wcslen(item) + 1)
        items.emplace_back(item);
    return items;
}

std::vector<std::string> wordsOf(const std::string& line)
{
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start <= line.size()) {
        const std::size_t end = line.find(' ', start);
        words.push_back(
            line.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return words;
}

constexpr DWORD kValueBuffer = 2048;
constexpr DWORD kListBuffer = 1 << 20;

std::string read(const std::string& file, const std::string& section, const std::string& key)
{
    char bytes[kValueBuffer];
    const DWORD lengthA = GetPrivateProfileStringA(section.c_str(), key.c_str(), "", bytes,
                                                   kValueBuffer, file.c_str());
    wchar_t units[kValueBuffer];
    const std::wstring sectionW = wide(section), keyW = wide(key), fileW = wide(file);
    const DWORD lengthW = GetPrivateProfileStringW(sectionW.c_str(), keyW.c_str(), L"", units,
                                                   kValueBuffer, fileW.c_str());
    return "A" + ToHex(std::string(bytes, lengthA)) + " W" + ToHex(utf8(units, lengthW));
}

std::string dump(const std::string& file)
{
    const std::wstring fileW = wide(file);
    static std::vector<wchar_t> buffer(kListBuffer);
    GetPrivateProfileSectionNamesW(buffer.data(), kListBuffer, fileW.c_str());
    std::vector<std::wstring> sections = listOf(buffer.data());
    sections.insert(sections.begin(), std::wstring()); // the entries before any section
    std::string answer;
    for (const std::wstring& section : sections) {
        if (!answer.empty())
            answer += ' ';
        answer += "S" + ToHex(utf8(section.data(), section.size()));
        GetPrivateProfileSectionW(section.c_str(), buffer.data(), kListBuffer, fileW.c_str());
        for (const std::wstring& entry : listOf(buffer.data()))
            answer += " E" + ToHex(utf8(entry.data(), entry.size()));
    }
    return answer;
}

std::string write(const std::string& file, const std::string& section, const std::string& key,
                  const std::string& value)
{
    const BOOL done = WritePrivateProfileStringW(wide(section).c_str(), wide(key).c_str(),
                                                 wide(value).c_str(), wide(file).c_str());
    return done ? "1" : "0";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: azc-profile-probe REQUESTS ANSWERS\n", stderr);
        return 2;
    }
    FILE* requests = std::fopen(argv[1], "rb");
    FILE* answers = std::fopen(argv[2], "wb");
    if (!requests || !answers) {
        std::fputs("azc-profile-probe: cannot open the request or answer file\n", stderr);
        return 2;
    }
    std::string line;
    for (int c = std::fgetc(requests);; c = std::fgetc(requests)) {
        if (c != '\n' && c != EOF) {
            if (c != '\r')
                line += char(c);
            continue;
        }
        if (!line.empty()) {
            const std::vector<std::string> words = wordsOf(line);
            std::string answer = "?";
            if (words[0] == "read" && words.size() == 4)
                answer = read(FromHex(words[1]), FromHex(words[2]), FromHex(words[3]));
            else if (words[0] == "dump" && words.size() == 2)
                answer = dump(FromHex(words[1]));
            else if (words[0] == "write" && words.size() == 5)
                answer = write(FromHex(words[1]), FromHex(words[2]), FromHex(words[3]),
                               FromHex(words[4]));
            std::fputs(answer.c_str(), answers);
            std::fputc('\n', answers);
        }
        line.clear();
        if (c == EOF)
            break;
    }
    std::fclose(requests);
    return std::fclose(answers) == 0 ? 0 : 1;
}
