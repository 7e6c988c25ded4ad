// What Debian's Emscripten 3.1.6 lacks of the libraries the desktop build has, put in front of
// every file of the browser build (-include): floating-point std::from_chars (its libc++ has
// only the integer ones) and glibc's mallinfo2 and malloc_trim, which the soak's memory figures
// use (game/soak/). Each behaves as the desktop's does for what the game asks of it.
#pragma once

#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstddef>
#include <cstdlib>
#include <string>

namespace std {

// Plain decimal or exponent form, "inf" and "nan", as from_chars takes them: no leading blanks,
// no '+', no "0x"; a value out of range is refused.
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
    const char* digits = first != last && *first == '-' ? first + 1 : first;
    const bool refused = digits == last || *digits == '+' || *digits == ' ' ||
                         (*digits >= '\t' && *digits <= '\r') ||
                         (last - digits > 1 && digits[0] == '0' && (digits[1] | 0x20) == 'x');
    if (refused) return {first, errc::invalid_argument};
    const string text(first, last);
    char* end = nullptr;
    errno = 0;
    const double read = strtod(text.c_str(), &end);
    if (end == text.c_str()) return {first, errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    if (errno == ERANGE) return {stop, errc::result_out_of_range};
    value = read;
    return {stop, errc()};
}

}  // namespace std

// The heap's figures: in a page all of the heap below the break counts as in use.
struct mallinfo2 {
    size_t arena, ordblks, smblks, hblks, hblkhd, usmblks, fsmblks, uordblks, fordblks, keepcost;
};
inline struct mallinfo2 mallinfo2() {
    struct mallinfo2 figures = {};
    figures.uordblks = reinterpret_cast<size_t>(sbrk(0));
    return figures;
}
// A page's heap never shrinks.
inline int malloc_trim(size_t) {
    return 0;
}
