// The hosts' messages where the build carries its catalogues (the web build,
// which has no files to read them from): gettext's lookup in msgfmt's
// output, in the language the page chose.
#include <cstdint>
#include <cstring>
#include <span>

#include "messages/embedded_catalogues.h"
#include "messages/message_language.h"
#include "messages/messages.h"

namespace pitank {

namespace {

// A catalogue as msgfmt writes it: a header of 32-bit words, then the
// tables of the originals (sorted) and of their translations, each entry a
// length and an offset of a NUL-ended string.
class Catalogue {
public:
    explicit Catalogue(std::span<const unsigned char> bytes) : bytes_(bytes)
    {
        swapped_ = bytes_.size() >= 28 && word(0) != mo_magic;
        if (bytes_.size() < 28 || word(0) != mo_magic) {
            bytes_ = {};
            return;
        }
        count_ = word(8);
        originals_ = word(12);
        translations_ = word(16);
    }

    // The translation of the message, or null.
    const char* find(const char* message) const
    {
        std::uint32_t low = 0, high = count_;
        while (low < high) {
            const std::uint32_t middle = low + (high - low) / 2;
            const int order = std::strcmp(message, string_at(originals_ + 8 * middle));
            if (order == 0) return string_at(translations_ + 8 * middle);
            if (order < 0)
                high = middle;
            else
                low = middle + 1;
        }
        return nullptr;
    }

private:
    static constexpr std::uint32_t mo_magic = 0x950412de;

    std::uint32_t word(std::size_t at) const
    {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i)
            value |= std::uint32_t{bytes_[at + i]} << (8 * (swapped_ ? 3 - i : i));
        return value;
    }

    const char* string_at(std::size_t entry) const
    {
        return reinterpret_cast<const char*>(bytes_.data() + word(entry + 4));
    }

    std::span<const unsigned char> bytes_;
    bool swapped_ = false;
    std::uint32_t count_ = 0, originals_ = 0, translations_ = 0;
};

const Catalogue* current = nullptr;

}  // namespace

void use_messages() {}

void use_message_language(std::string_view language)
{
    static const Catalogue russian(catalogue_ru());
    current = language == "ru" ? &russian : nullptr;
}

const char* tr(const char* message)
{
    // As gettext: "" is the catalogue's header, never a message.
    if (current == nullptr || *message == '\0') return message;
    const char* found = current->find(message);
    return found != nullptr && *found != '\0' ? found : message;
}

std::string translated(std::string_view message)
{
    if (message.empty()) return {};
    return tr(std::string(message).c_str());
}

}  // namespace pitank
