#pragma once
// Number formats of a device set to a language that writes "1.200,5": for one test, put back after.
//  - CommaNumpunct: the C++ global locale gets a comma decimal point and a point grouping every three
//    digits; needs no installed locale.
//  - CommaCLocale: the C library's locale (printf, strtod) is set to an installed one of that kind, when the
//    machine has one; a test that needs it skips otherwise.
#include <clocale>
#include <locale>
#include <string>

namespace fwtest {

class CommaNumpunct {
public:
    CommaNumpunct() : _previous(std::locale::global(std::locale(std::locale::classic(), new Facet))) {}
    ~CommaNumpunct() { std::locale::global(_previous); }
    CommaNumpunct(const CommaNumpunct&) = delete;
    CommaNumpunct& operator=(const CommaNumpunct&) = delete;

private:
    struct Facet : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    std::locale _previous;
};

class CommaCLocale {
public:
    CommaCLocale() {
        const char* previous = std::setlocale(LC_ALL, nullptr);
        _previous = previous ? previous : "C";
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "uk_UA.UTF-8", "pl_PL.UTF-8"})
            if (std::setlocale(LC_ALL, name) && *std::localeconv()->decimal_point == ',') {
                _active = true;
                return;
            }
        std::setlocale(LC_ALL, _previous.c_str());
    }
    ~CommaCLocale() { std::setlocale(LC_ALL, _previous.c_str()); }
    CommaCLocale(const CommaCLocale&) = delete;
    CommaCLocale& operator=(const CommaCLocale&) = delete;
    bool active() const { return _active; }

private:
    std::string _previous;
    bool _active = false;
};

}  // namespace fwtest
