#pragma once
// Puts globals back to the value they have when the program starts: zero, null or
// empty, arrays element by element. Each subsystem's Reset...State routine lists its
// globals here, so that the start-up can run again in the same process.
#include <cstddef>

template <class T>
void ResetToStart(T& value) {
    value = T{};
}

template <class T, std::size_t N>
void ResetToStart(T (&values)[N]) {
    for (T& value : values)
        ResetToStart(value);
}

template <class... T>
void ResetToStart(T&... values) {
    (ResetToStart(values), ...);
}
