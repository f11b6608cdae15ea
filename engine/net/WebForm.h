#pragma once
// An ordered application/x-www-form-urlencoded form: fields go out in the order they were added.
#include <string>
#include <utility>
#include <vector>

namespace Engine::Net {

class WebForm {
public:
    struct Field {
        std::string name;
        std::string value;
    };

    WebForm() = default;
    WebForm(std::initializer_list<Field> fields) : fields_(fields) {}

    void Add(std::string name, std::string value) { fields_.push_back({std::move(name), std::move(value)}); }
    const std::vector<Field>& Fields() const { return fields_; }
    bool Empty() const { return fields_.empty(); }

    // name=value pairs joined by "&", both sides percent-encoded.
    std::string Encode() const;
    // The field names alone, every value masked, for log lines.
    std::string EncodeForLog() const;

private:
    std::vector<Field> fields_;
};

} // namespace Engine::Net
