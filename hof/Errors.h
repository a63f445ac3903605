#pragma once
// Failure kinds of the model. Every failure carries its message text and
// derives from one base, so a caller can catch any of them in one place.
// Messages are UTF-8: paths and system texts that come in Windows-1252 and
// texts taken from a file are converted.

#include "FileProblem.h"

#include <stdexcept>
#include <string>
#include <system_error>

namespace velmora {

class EVelmoraError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file cannot be opened for reading, or a read fails. Where the system
// refused, its error code comes along, so that a caller can tell a missing
// file from one it may not read.
class EFOpenError : public EVelmoraError {
public:
    using EVelmoraError::EVelmoraError;
    EFOpenError(const std::string& message, std::error_code code) : EVelmoraError(message), code_(code) {}
    std::error_code Code() const { return code_; }

private:
    std::error_code code_;
};

// A file that is not loaded as it stands, although it is there: it is no
// regular file, it is too large, its text ends before its last byte, or it
// cannot be read. It carries the reason; its message is the German sentence
// for the user made from it. Whoever treats every open failure alike may
// catch it as an EFOpenError.
class EFileRefused : public EFOpenError {
public:
    explicit EFileRefused(TLoadRefusal refusal);
    const TLoadRefusal& Refusal() const { return refusal_; }

private:
    TLoadRefusal refusal_;
};

// A file cannot be created or replaced; the system's error code comes along
// where the system refused.
class EFCreateError : public EVelmoraError {
public:
    using EVelmoraError::EVelmoraError;
    EFCreateError(const std::string& message, std::error_code code) : EVelmoraError(message), code_(code) {}
    std::error_code Code() const { return code_; }

private:
    std::error_code code_;
};

// Fewer bytes were written than the text holds; the system's error code
// comes along where it said why (a full disk, for instance).
class EWriteError : public EVelmoraError {
public:
    explicit EWriteError(std::error_code code = {}) : EVelmoraError("Stream write error"), code_(code) {}
    std::error_code Code() const { return code_; }

private:
    std::error_code code_;
};

// A line position outside the list.
class EStringListError : public EVelmoraError {
public:
    explicit EStringListError(int position);
};

// A text that denotes no 32-bit integer; the text comes as UTF-8.
class EConvertError : public EVelmoraError {
public:
    explicit EConvertError(const std::string& text);
};

// A character that has no Windows-1252 byte, or bytes that are no UTF-8.
class EEncodingError : public EVelmoraError {
public:
    using EVelmoraError::EVelmoraError;
};

} // namespace velmora
