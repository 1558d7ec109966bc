#include "decimals.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "interned.h"
#include "version.h"

namespace {

constexpr int32_t kMaxDigits = 29;
constexpr int64_t kMaxScale = 28;
// Exponents are clamped to this magnitude: far beyond it every value is either zero or too large,
// and the digit arithmetic stays clear of 64-bit overflow.
constexpr int64_t kExponentLimit = int64_t{1} << 60;
// 2^96 - 1, the largest mantissa, digit by digit.
constexpr uint8_t kMaxMantissa[kMaxDigits] = {7, 9, 2, 2, 8, 1, 6, 2, 5, 1, 4, 2, 6, 4, 3,
                                              3, 7, 5, 9, 3, 5, 4, 3, 9, 5, 0, 3, 3, 5};

// Whether dropping every digit from `keep` on rounds the kept ones up: above half a unit, or
// exactly half with an odd last kept digit. keep < 0 drops less than half a unit of the first
// kept place (the value lies below a tenth of it).
bool rounds_up(const DecimalDigits& digits, int64_t keep) {
    if (keep < 0 || keep >= digits.count) return false;
    const uint8_t first = digits.head[keep];
    if (first != 5) return first > 5;
    const int64_t head_end = std::min<int64_t>(digits.count, DecimalDigits::kHead);
    for (int64_t i = keep + 1; i < head_end; ++i)
        if (digits.head[i] != 0) return true;
    if (digits.tail_nonzero) return true;
    return keep > 0 && (digits.head[keep - 1] & 1) != 0;
}

// Compares the first 29 digits with 2^96 - 1.
int compare_with_max_mantissa(const uint8_t* digits) {
    for (int32_t i = 0; i < kMaxDigits; ++i)
        if (digits[i] != kMaxMantissa[i]) return digits[i] < kMaxMantissa[i] ? -1 : 1;
    return 0;
}

void raise_too_large() { PyErr_SetString(PyExc_OverflowError, "value too large for .Net decimal"); }

// The sign attribute: 0 or 1.
bool read_sign(PyObject* tuple, int32_t* sign) {
    PyObject* value = PyObject_GetAttr(tuple, PyWrpIdDecimal_Sign);
    if (!value) return false;
    long number = -1;
    if (PyLong_Check(value)) {
        number = PyLong_AsLong(value);
        if (number == -1 && PyErr_Occurred()) PyErr_Clear();
    }
    Py_DECREF(value);
    if (number != 0 && number != 1) {
        PyErr_SetString(PyExc_ValueError, "sign must be an integer with the value 0 or 1");
        return false;
    }
    *sign = static_cast<int32_t>(number);
    return true;
}

// The digits attribute: a tuple (or list) of ints 0 to 9.
bool read_digits(PyObject* tuple, DecimalDigits* digits) {
    PyObject* value = PyObject_GetAttr(tuple, PyWrpIdDecimal_Digits);
    if (!value) return false;
    bool valid = PyTuple_Check(value) || PyList_Check(value);
    digits->count = 0;
    digits->tail_nonzero = false;
    const Py_ssize_t size = valid ? PySequence_Fast_GET_SIZE(value) : 0;
    PyObject** items = valid ? PySequence_Fast_ITEMS(value) : nullptr;
    for (Py_ssize_t i = 0; valid && i < size; ++i) {
        long digit = PyLong_Check(items[i]) ? PyLong_AsLong(items[i]) : -1;
        if (digit == -1 && PyErr_Occurred()) PyErr_Clear();
        if (digit < 0 || digit > 9) {
            valid = false;
            break;
        }
        if (digits->count == 0 && digit == 0) continue;
        if (digits->count < DecimalDigits::kHead)
            digits->head[digits->count] = static_cast<uint8_t>(digit);
        else if (digit != 0)
            digits->tail_nonzero = true;
        ++digits->count;
    }
    Py_DECREF(value);
    if (!valid) PyErr_SetString(PyExc_ValueError, "coefficient must be a tuple of digits");
    return valid;
}

// The exponent attribute; 0 with the exception raised unless it is an int.
bool read_exponent(PyObject* tuple, int64_t* exponent) {
    PyObject* value = PyObject_GetAttr(tuple, PyWrpIdDecimal_Exponent);
    if (!value) return false;
    if (is_non_convertable_py_decimal(value, "Decimal")) {
        Py_DECREF(value);
        return false;
    }
    int overflow = 0;
    long long number = PyLong_AsLongLongAndOverflow(value, &overflow);
    Py_DECREF(value);
    if (number == -1 && PyErr_Occurred()) return false;
    if (overflow != 0) number = overflow > 0 ? kExponentLimit : -kExponentLimit;
    *exponent = std::clamp<int64_t>(number, -kExponentLimit, kExponentLimit);
    return true;
}

int instance_of(PyObject* obj, PyObject* type_name) {
    PyObject* type = PyShImport_ImportTypeEx("decimal", type_name);
    if (!type) return -1;
    const int found = PyObject_IsInstance(obj, type);
    Py_DECREF(type);
    return found;
}

}  // namespace

uint64_t TenPow::pow(int n) {
    uint64_t result = 1;
    uint64_t base = 10;
    while (n > 0) {
        if (n & 1) result *= base;
        n >>= 1;
        if (n > 0) base *= base;
    }
    return result;
}

void DecimalArgInBuilder::assign() {
    uint32_t mantissa[3] = {source_[0], source_[1], source_[2]};
    uint8_t reversed[32];
    int32_t count = 0;
    do {
        uint64_t remainder = 0;
        for (int i = 2; i >= 0; --i) {
            const uint64_t part = (remainder << 32) | mantissa[i];
            mantissa[i] = static_cast<uint32_t>(part / 10);
            remainder = part % 10;
        }
        reversed[count++] = static_cast<uint8_t>(remainder);
    } while (mantissa[0] != 0 || mantissa[1] != 0 || mantissa[2] != 0);
    for (int32_t i = 0; i < count; ++i) digits_[i] = reversed[count - 1 - i];
    count_ = count;
    exponent_ = static_cast<int32_t>((source_[3] >> 16) & 0xFF);
    sign_ = static_cast<int32_t>(source_[3] >> 31);
}

DecimalFit fit_decimal_digits(const DecimalDigits& digits, int64_t exponent) {
    DecimalFit fit{false, 0, false, 0};
    if (digits.count == 0) return fit;
    // The leading digit is not zero, so the value is at least 10^(count + exponent - 1).
    if (digits.count + exponent > kMaxDigits) {
        fit.overflow = true;
        return fit;
    }
    // Digits beyond 28 decimal places go, then digits beyond 29 significant ones.
    int64_t keep = exponent >= -kMaxScale ? digits.count : digits.count + exponent + kMaxScale;
    keep = std::min<int64_t>(keep, kMaxDigits);
    if (keep < 0) return fit;
    fit.round_up = rounds_up(digits, keep);
    fit.exponent = exponent + (digits.count - keep);
    if (keep == kMaxDigits) {
        // 29 digits fit only up to 2^96 - 1, after rounding; otherwise a decimal place goes.
        const int order = compare_with_max_mantissa(digits.head);
        if (order > 0 || (order == 0 && fit.round_up)) {
            if (fit.exponent >= 0) {
                fit.overflow = true;
                return fit;
            }
            keep = kMaxDigits - 1;
            fit.round_up = rounds_up(digits, keep);
            fit.exponent += 1;
        }
    }
    fit.keep = static_cast<int32_t>(keep);
    return fit;
}

uint64_t get_mantissa_group(const uint8_t* digits, int32_t begin, int32_t end) {
    uint64_t value = 0;
    for (int32_t i = begin; i < end; ++i) value = value * 10 + digits[i];
    return value;
}

DecimalArgOutBuilder::DecimalArgOutBuilder(uint32_t* words) : words_(words) { std::fill(words_, words_ + 4, 0u); }

void DecimalArgOutBuilder::begin_accept_decimal(int32_t sign, int64_t exponent) {
    sign_ = sign != 0 ? 1 : 0;
    exponent_ = exponent;
}

void DecimalArgOutBuilder::accept_decimal_mantissa(uint32_t value, int32_t count) {
    imul_and_add(static_cast<uint32_t>(TenPow::pow(count)), value);
}

bool DecimalArgOutBuilder::end_accept_decimal() {
    if (overflow_) return false;
    if (is_zero()) {
        exponent_ = 0;
        sign_ = 0;
        words_[3] = 0;
        return true;
    }
    if (exponent_ > 0 && !move_exponent_to_mantissa()) return false;
    words_[3] = static_cast<uint32_t>(-exponent_) << 16 | static_cast<uint32_t>(sign_) << 31;
    return true;
}

bool DecimalArgOutBuilder::accept_long(uint64_t value, int32_t sign) {
    words_[0] = static_cast<uint32_t>(value);
    words_[1] = static_cast<uint32_t>(value >> 32);
    words_[2] = 0;
    words_[3] = sign != 0 ? 0x80000000u : 0u;
    return true;
}

int DecimalArgOutBuilder::accept_double(double x) {
    if (std::isnan(x)) return -1;
    std::memcpy(words_, &x, sizeof x);
    if (std::fabs(x) >= std::ldexp(1.0, 96)) return 1;
    words_[3] = 1;
    return 0;
}

bool DecimalArgOutBuilder::imul_and_add(uint32_t multiplier, uint32_t addend) {
    uint64_t carry = addend;
    for (int i = 0; i < 3; ++i) {
        const uint64_t part = uint64_t{words_[i]} * multiplier + carry;
        words_[i] = static_cast<uint32_t>(part);
        carry = part >> 32;
    }
    if (carry != 0) overflow_ = true;
    return carry == 0;
}

bool DecimalArgOutBuilder::is_zero() const { return words_[0] == 0 && words_[1] == 0 && words_[2] == 0; }

bool DecimalArgOutBuilder::move_exponent_to_mantissa() {
    while (exponent_ > 0) {
        const int step = static_cast<int>(std::min<int64_t>(exponent_, 9));
        if (!imul_and_add(static_cast<uint32_t>(TenPow::pow(step)), 0)) return false;
        exponent_ -= step;
    }
    return true;
}

bool is_non_convertable_py_decimal(PyObject* exponent, const char* type_name) {
    if (PyLong_Check(exponent) && !PyBool_Check(exponent)) return false;
    if (!PyUnicode_Check(exponent)) {
        PyErr_Format(PyExc_TypeError, "unknown exponent type '%s'", Py_TYPE(exponent)->tp_name);
    } else if (PyUnicode_CompareWithASCIIString(exponent, "F") == 0) {
        PyErr_Format(PyExc_OverflowError, "value too large for .Net '%s'", type_name);
    } else if (PyUnicode_CompareWithASCIIString(exponent, "n") == 0 ||
               PyUnicode_CompareWithASCIIString(exponent, "N") == 0) {
        PyErr_SetString(PyExc_OverflowError, "value is not a number");
    } else {
        PyErr_Format(PyExc_TypeError, "can't build '%s' from exponent value '%U'", type_name, exponent);
    }
    return true;
}

int fn_conv_py_decimal_tuple_to_clr_decimal(PyObject* tuple, uint32_t* out) {
    std::fill(out, out + 4, 0u);
    int64_t exponent = 0;
    int32_t sign = 0;
    DecimalDigits digits{};
    if (!read_exponent(tuple, &exponent) || !read_sign(tuple, &sign) || !read_digits(tuple, &digits)) return 0;

    const DecimalFit fit = fit_decimal_digits(digits, exponent);
    if (fit.overflow) {
        raise_too_large();
        return 0;
    }
    uint32_t words[4];
    DecimalArgOutBuilder builder(words);
    builder.begin_accept_decimal(sign, fit.exponent);
    for (int32_t begin = 0; begin < fit.keep; begin += 9) {
        const int32_t end = std::min(begin + 9, fit.keep);
        builder.accept_decimal_mantissa(static_cast<uint32_t>(get_mantissa_group(digits.head, begin, end)),
                                        end - begin);
    }
    if (fit.round_up) builder.round_up();
    if (!builder.end_accept_decimal()) {
        raise_too_large();
        return 0;
    }
    std::copy(words, words + 4, out);
    return 1;
}

int fn_conv_py_decimal_obj_to_clr_decimal(PyObject* decimal, uint32_t* out) {
    PyObject* tuple = PyObject_CallMethodNoArgs(decimal, PyWrpIdDecimal_AsTuple);
    if (!tuple) return 0;
    const int converted = fn_conv_py_decimal_tuple_to_clr_decimal(tuple, out);
    Py_DECREF(tuple);
    return converted;
}

int fn_conv_py_decimal_to_clr_decimal(PyObject* obj, uint32_t* out) {
    int found = instance_of(obj, PyWrpIdTypeName_DecimalTuple);
    if (found < 0) return 0;
    if (found) return fn_conv_py_decimal_tuple_to_clr_decimal(obj, out);
    found = instance_of(obj, PyWrpIdTypeName_Decimal);
    if (found < 0) return 0;
    if (found) return fn_conv_py_decimal_obj_to_clr_decimal(obj, out);
    PyErr_Format(PyExc_TypeError, "can't build Decimal from '%s'", Py_TYPE(obj)->tp_name);
    return 0;
}

PyObject* fn_conv_clr_decimal_to_py_decimal(const uint32_t* words) {
    const DecimalArgInBuilder source(words);
    PyObject* digits = PyTuple_New(source.mantissa_length());
    if (!digits) return nullptr;
    for (int32_t i = 0; i < source.mantissa_length(); ++i) {
        PyObject* digit = PyLong_FromLong(source.mantissa_cbegin()[i]);
        if (!digit) {
            Py_DECREF(digits);
            return nullptr;
        }
        PyTuple_SET_ITEM(digits, i, digit);
    }
    PyObject* value = Py_BuildValue("(iNi)", source.sign(), digits, -source.exponent());
    if (!value) return nullptr;
    PyObject* type = PyShImport_ImportTypeEx("decimal", PyWrpIdTypeName_Decimal);
    PyObject* result = type ? PyObject_CallOneArg(type, value) : nullptr;
    Py_XDECREF(type);
    Py_DECREF(value);
    return result;
}

int32_t fn_read_py_decimal(PyObject* obj, uint32_t* out) { return fn_conv_py_decimal_to_clr_decimal(obj, out); }

int32_t fn_read_py_decimal_tuple(PyObject* obj, uint32_t* out) {
    return fn_conv_py_decimal_tuple_to_clr_decimal(obj, out);
}

PyObject* fn_write_py_decimal(const uint32_t* value) { return fn_conv_clr_decimal_to_py_decimal(value); }
