#pragma once
// The number forms of item descriptions, shared by every kind.
#include <cstdint>
#include <string>

class ItemText {
public:
    // A real in its short general form, at most seven significant digits: 0.3, 1.5, 10.7.
    static std::string Real(float value);
    // A whole number; wide, so a product such as price times stack never overflows.
    static std::string Whole(std::int64_t value);
    // "\nПрочность: " and the durability out of 100, lime from 40 on, red below.
    static std::string DurabilityLine(int durability);
};
