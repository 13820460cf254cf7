#pragma once
#include <stdexcept>
#include <string>

// An error that ends an event handler and is shown in the standard error box
// with its own message; the program keeps running.
class RbError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The strict number conversion's failure: "'%s' is not a valid floating point value".
class ConvertError : public RbError {
public:
    using RbError::RbError;
};
