#pragma once
// The kinds of item, in one table: the class each is made from (the name scene files, the catalogue and
// saved items give as `types`), the window factory's field that holds its detail window, and the folder
// of its pictures under "Image/". Nothing is ever made from a saved text that names a kind not listed
// here; a new kind is one row.
#include <span>
#include <string_view>

class ItemKinds {
public:
    struct Kind {
        std::string_view name;
        std::string_view window;
        std::string_view pictures;
    };

    static std::span<const Kind> All();
    // The kind of that name, or null.
    static const Kind* Find(std::string_view name);
};
