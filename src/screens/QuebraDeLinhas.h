#ifndef BRELUMO_QUEBRADELINHAS_H
#define BRELUMO_QUEBRADELINHAS_H

#include <cstddef>
#include <string>
#include <vector>

// A message laid out in at most a few lines of so many letters: lines break
// at blanks (or where the message breaks itself); a message too long loses
// letters from its middle, so that its start and its end, the reason, stay.
class QuebraDeLinhas {
public:
    static std::vector<std::string> quebrar(const std::string& texto, std::size_t letras, std::size_t linhasMaximas);

private:
    static std::vector<std::string> semCortar(const std::string& texto, std::size_t letras);
};

#endif
