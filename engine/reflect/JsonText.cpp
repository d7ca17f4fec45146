#include "engine/reflect/JsonText.h"

#include <vector>

#include "engine/reflect/RealText.h"
#include "engine/services/ControlCharacters.h"

namespace engine {

namespace {
using nlohmann::json;

// Builds the document from parser events, refusing what json::parse would take silently (a repeated
// key) or could not survive (unbounded nesting).
class DocumentBuilder final : public nlohmann::json_sax<json> {
public:
    explicit DocumentBuilder(json& root) : root_(root) {}

    bool null() override { return Add(nullptr); }
    bool boolean(bool v) override { return Add(v); }
    bool number_integer(number_integer_t v) override { return Add(v); }
    bool number_unsigned(number_unsigned_t v) override { return Add(v); }
    bool number_float(number_float_t v, const string_t&) override { return Add(v); }
    bool string(string_t& v) override { return Add(std::move(v)); }
    bool binary(binary_t& v) override { return Add(json::binary(std::move(v))); }

    bool start_object(std::size_t) override { return Open(json::object()); }
    bool start_array(std::size_t) override { return Open(json::array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(string_t& k) override {
        if (open_.back().node->contains(k)) {
            error_ = "at " + Where(false) + ": the key '" + JsonText::Cut(k) + "' appears twice";
            return false;
        }
        open_.back().key = std::move(k);
        return true;
    }

    bool parse_error(std::size_t, const std::string& lastToken, const json::exception& e) override {
        if (e.id == 406) {  // a number beyond a double: a wrong value, not broken text
            error_ = "at " + Where() + ": the number " + JsonText::Cut(lastToken) + " is out of range";
            return false;
        }
        // The library's message repeats the last token whole; that could be a whole file.
        std::string message = e.what();
        if (auto at = message.find("; last read: "); at != std::string::npos)
            message = message.substr(0, at) + "; last read: '" + JsonText::Cut(lastToken) + "'";
        error_ = "malformed JSON: " + message;
        return false;
    }

    const std::string& Error() const { return error_; }

private:
    struct Open_ {
        json* node;
        std::string key;  // objects: the member being read
    };

    json* Place(json&& value) {
        if (open_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Open_& top = open_.back();
        if (top.node->is_array()) {
            top.node->push_back(std::move(value));
            return &top.node->back();
        }
        return &((*top.node)[top.key] = std::move(value));
    }
    bool Add(json&& value) {
        Place(std::move(value));
        return true;
    }
    bool Open(json&& container) {
        if (open_.size() >= static_cast<std::size_t>(JsonText::kMaxDepth)) {
            error_ = "at " + Where() + ": values nested more than " + std::to_string(JsonText::kMaxDepth) +
                     " levels deep";
            return false;
        }
        open_.push_back(Open_{Place(std::move(container)), {}});
        return true;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }
    // Where the parser is, as a JSON pointer ("/objects/3/components/0/fadeSpeed"); "/" at the top.
    // Without `member`: the innermost open value itself, not the member being read in it.
    std::string Where(bool member = true) const {
        std::string path;
        for (std::size_t i = 0; i < open_.size(); ++i) {
            const Open_& o = open_[i];
            if (!member && i + 1 == open_.size()) break;
            path += '/';
            // An array's open member is its last element; at the innermost level, the next one.
            const std::size_t index = o.node->size() - (i + 1 < open_.size() ? 1 : 0);
            path += o.node->is_array() ? std::to_string(index) : JsonText::Cut(o.key);
        }
        return path.empty() ? "/" : JsonText::Cut(path, 80);
    }

    json& root_;
    std::vector<Open_> open_;
    std::string error_;
};
}  // namespace

bool JsonText::Parse(std::string_view text, json& out, std::string& error) {
    json doc;
    DocumentBuilder builder(doc);
    bool ok = false;
    try {
        ok = json::sax_parse(text.begin(), text.end(), &builder);
    } catch (const json::exception& e) {
        // The builder answers every parser event itself; this only guards against the library.
        error = "malformed JSON: " + Cut(e.what(), 200);
        out = nullptr;
        return false;
    }
    if (!ok) {
        error = builder.Error().empty() ? "malformed JSON" : builder.Error();
        out = nullptr;
        return false;
    }
    out = std::move(doc);
    return true;
}

namespace {
// A real in the shorter of the library's form and the exponent form: -7.135473e+13, not
// -71354730000000.0. Both read back as the same number.
void WriteReal(double value, std::string& out) {
    const std::string plain = nlohmann::ordered_json(value).dump();
    const std::string exponent = RealText::Scientific(value);
    out += !exponent.empty() && exponent.size() < plain.size() ? exponent : plain;
}

// Documents we write are our own objects, a few levels deep.
void Write(const nlohmann::ordered_json& value, std::string& out) {
    switch (value.type()) {
        case json::value_t::object: {
            out += '{';
            bool first = true;
            for (const auto& [key, member] : value.items()) {
                if (!first) out += ',';
                first = false;
                out += nlohmann::ordered_json(key).dump(-1, ' ', false, json::error_handler_t::replace);
                out += ':';
                Write(member, out);
            }
            out += '}';
            break;
        }
        case json::value_t::array: {
            out += '[';
            for (std::size_t i = 0; i < value.size(); ++i) {
                if (i) out += ',';
                Write(value[i], out);
            }
            out += ']';
            break;
        }
        case json::value_t::number_float:
            WriteReal(value.get<double>(), out);
            break;
        default:
            out += value.dump(-1, ' ', false, json::error_handler_t::replace);
    }
}
}  // namespace

std::string JsonText::Dump(const nlohmann::ordered_json& value) {
    std::string out;
    Write(value, out);
    return out;
}

std::string JsonText::Cut(std::string_view text, std::size_t length) {
    return CutText(text, length);
}

std::string JsonText::Excerpt(const json& value) {
    // Written out iteratively and only as far as it is shown, so a deep or huge value costs nothing.
    struct Step {
        const json* node;
        json::const_iterator next;
    };
    std::string out;
    std::vector<Step> stack;
    auto scalar = [&](const json& v) {
        if (v.is_string()) {
            const auto& s = v.get_ref<const std::string&>();
            out += json(Cut(s, kExcerptLength + 1)).dump(-1, ' ', false, json::error_handler_t::replace);
        } else {
            out += v.dump(-1, ' ', false, json::error_handler_t::replace);
        }
    };
    auto visit = [&](const json& v) {
        if (v.is_structured()) {
            out += v.is_array() ? '[' : '{';
            stack.push_back(Step{&v, v.begin()});
        } else {
            scalar(v);
        }
    };
    visit(value);
    while (!stack.empty() && out.size() <= kExcerptLength) {
        Step& top = stack.back();
        if (top.next == top.node->end()) {
            out += top.node->is_array() ? ']' : '}';
            stack.pop_back();
            continue;
        }
        if (top.next != top.node->begin()) out += ',';
        const json::const_iterator at = top.next++;
        if (top.node->is_object())
            out += json(Cut(at.key())).dump(-1, ' ', false, json::error_handler_t::replace) + ':';
        visit(*at);
    }
    return out.size() > kExcerptLength || !stack.empty() ? Cut(out) : out;
}

}  // namespace engine
