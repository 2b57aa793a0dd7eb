#pragma once
#include <initializer_list>
#include <string>
#include <vector>

// Every test runs with a log sink that fails it on an error line it did not expect.
// A test that provokes errors says which, by a piece of each line's text:
//
//     ExpectErrors expected{"Cannot load scene Bad", "unknown component type Nope"};
//
// While it lives, error lines containing one of the texts pass; any other error line
// still fails the test, and so does an expected text that no error line carried.
class ExpectErrors {
public:
    ExpectErrors(std::initializer_list<std::string> texts);
    ~ExpectErrors();
    ExpectErrors(const ExpectErrors&) = delete;
    ExpectErrors& operator=(const ExpectErrors&) = delete;

    // True when the error line carries one of the expected texts; counts it for each it carries.
    bool Accept(const std::string& line);
    // How many error lines carried the text.
    int Count(const std::string& text) const;

private:
    struct Expected {
        std::string text;
        int seen = 0;
    };
    std::vector<Expected> _expected;
};
