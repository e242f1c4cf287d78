#include "shell/layout/iniFileLoaderBase.h"

#include <algorithm>
#include <stdexcept>

namespace Common {
namespace {

constexpr const char* kDelimiters = " ;=,\r";

/// Takes the first token off the line, with the one delimiter that ends it.
std::string takeToken(std::string& line) {
    const std::size_t begin = line.find_first_not_of(kDelimiters);
    if (begin == std::string::npos) throw std::out_of_range("no token is left on the line");
    const std::size_t end = std::min(line.find_first_of(kDelimiters, begin), line.size());
    std::string token = line.substr(begin, end - begin);
    line.erase(0, end + 1);
    return token;
}

}  // namespace

void RemoveCommentingFromLine(std::string& line) {
    line.resize(std::min(line.find('/'), line.size()));
}

std::string iniFileLoaderBase::GetNextParameter() {
    std::string line = nextLine();
    GetParameterValueAsString(line);
    return line;
}

std::string iniFileLoaderBase::GetNextToken() {
    if (pendingLine.empty()) pendingLine = nextLine();
    return takeToken(pendingLine);
}

void iniFileLoaderBase::GetParameterValueAsString(std::string& line) {
    std::string rest = line;
    takeToken(rest);
    line = takeToken(rest);
}

std::string iniFileLoaderBase::nextLine() {
    for (std::string line; std::getline(m_File, line);) {
        if (line.ends_with('\r')) line.pop_back();
        RemoveCommentingFromLine(line);
        if (!line.empty()) return line;
    }
    throw std::out_of_range("the parameter file has ended");
}

}  // namespace Common
