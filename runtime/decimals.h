// Managed decimal values and decimal.Decimal.
//
// A managed decimal crosses as four unsigned 32-bit words: the mantissa's bits 0 to 31, 32 to 63
// and 64 to 95, then the flags with the scale (0 to 28) in bits 16 to 23 and the sign in bit 31.
// Its value is (-1)^sign x mantissa / 10^scale, so at most 29 significant digits and 28 decimal
// places fit. A Python value that needs more is rounded to the nearest representable value, ties
// to the even last digit, the tie being decided on every dropped digit; one whose integer part
// does not fit is refused with OverflowError.
#pragma once

#include <Python.h>

#include <cstdint>

namespace TenPow {
// 10^n for n from 0 to 19.
uint64_t pow(int n);
}  // namespace TenPow

// A managed decimal read into decimal digits, most significant first.
class DecimalArgInBuilder {
public:
    explicit DecimalArgInBuilder(const uint32_t* words) : source_(words) { assign(); }

    // Reads the source words again.
    void assign();

    const uint8_t* mantissa_cbegin() const { return digits_; }
    // At least 1: a zero mantissa is the single digit 0.
    int32_t mantissa_length() const { return count_; }
    // The scale: the number of decimal places.
    int32_t exponent() const { return exponent_; }
    int32_t sign() const { return sign_; }

private:
    const uint32_t* source_;
    uint8_t digits_[32];
    int32_t count_ = 0;
    int32_t exponent_ = 0;
    int32_t sign_ = 0;
};

// The significant digits of a Python decimal as far as they can matter: at most 29 are kept and
// the next one with everything after it decides the rounding, so the digits past the head are
// only remembered as "some are not zero".
struct DecimalDigits {
    static constexpr int kHead = 31;
    uint8_t head[kHead];
    int64_t count;      // significant digits, leading zeros not counted; 0 for a zero value
    bool tail_nonzero;  // a digit after the head is not zero
};

// How a digit string fits the managed format.
struct DecimalFit {
    bool overflow;     // the integer part needs more than 96 bits
    int32_t keep;      // the leading digits kept (0 to 29)
    bool round_up;     // the dropped digits add one unit to the last kept one
    int64_t exponent;  // the power of ten of the last kept digit
};

// The fit of digits x 10^exponent: as many digits as 28 decimal places and 96 bits allow, rounded
// once, to nearest, ties to even.
DecimalFit fit_decimal_digits(const DecimalDigits& digits, int64_t exponent);

// The digits in [begin, end) (at most 19) read as one decimal number.
uint64_t get_mantissa_group(const uint8_t* digits, int32_t begin, int32_t end);

// Builds the four words from digits fed most significant first.
class DecimalArgOutBuilder {
public:
    // Clears the four words.
    explicit DecimalArgOutBuilder(uint32_t* words);

    // Starts a value whose last digit to be accepted stands for 10^exponent.
    void begin_accept_decimal(int32_t sign, int64_t exponent);
    // Appends `count` digits (0 to 9) whose value is `value`.
    void accept_decimal_mantissa(uint32_t value, int32_t count);
    // Adds one unit of the last accepted digit.
    void round_up() { imul_and_add(1, 1); }
    // Writes the flags. A zero mantissa gets no sign and scale 0; a positive exponent is moved
    // into the mantissa. False when the mantissa went beyond 2^96 - 1.
    bool end_accept_decimal();

    // An unsigned 64-bit magnitude and a sign, scale 0. Always true.
    bool accept_long(uint64_t value, int32_t sign);
    // The double's own eight bytes in words 0 and 1, for the managed side to convert: -1 for a
    // NaN; 1 when the magnitude is 2^96 or more (no flags); otherwise the flags word is 1 and 0
    // is returned.
    int accept_double(double x);

private:
    // M = M x multiplier + addend in 96 bits; a carry beyond them sets the overflow flag.
    bool imul_and_add(uint32_t multiplier, uint32_t addend);
    bool is_zero() const;
    bool move_exponent_to_mantissa();

    uint32_t* words_;
    bool overflow_ = false;
    int64_t exponent_ = 0;
    int32_t sign_ = 0;
};

// True, with the exception raised, when a decimal's exponent is not an int: "F" (infinity), "n"
// and "N" (NaN), another str, or an object of another type. `type_name` names the managed type
// in the messages.
bool is_non_convertable_py_decimal(PyObject* exponent, const char* type_name);

extern "C" {
// "O&" converters: a Decimal or DecimalTuple (subclasses included) into the four words.
int fn_conv_py_decimal_to_clr_decimal(PyObject* obj, uint32_t* out);
int fn_conv_py_decimal_obj_to_clr_decimal(PyObject* decimal, uint32_t* out);
// Any object with the attributes sign, digits and exponent.
int fn_conv_py_decimal_tuple_to_clr_decimal(PyObject* tuple, uint32_t* out);
// A new Decimal, or null with an exception set. The words are not changed.
PyObject* fn_conv_clr_decimal_to_py_decimal(const uint32_t* words);

int32_t fn_read_py_decimal(PyObject* obj, uint32_t* out);
int32_t fn_read_py_decimal_tuple(PyObject* obj, uint32_t* out);
PyObject* fn_write_py_decimal(const uint32_t* value);
}
