// Fills plain records from JSON that nobody vouches for. A record lists its fields once:
//
//     void ReadFields(const RecordReader& read, Plum& plum)
//     {
//         read("ripeness", plum.ripeness);
//         read.Count("stones", plum.stones, kMaxStones);
//     }
//
// A missing or null key leaves its field as it was. So does a value of the wrong type, with an error line.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class RecordReader
{
public:
    static constexpr std::size_t kMaxListLength = 64;

    // Throws if the text is no JSON object.
    template <class Record>
    static Record Parse(std::string_view text)
    {
        Record record;
        WithRoot(text, [&](const RecordReader& root) { ReadFields(root, record); });
        return record;
    }

    template <class Field>
    void operator()(const char* key, Field& field) const
    {
        if (const auto value = Find(key))
            value->Read(field);
    }

    // A number that something is built or repeated by. It is held within 0 and the limit, with an error line.
    void Count(const char* key, int& field, int limit) const;

    // For a list that may be longer than most. What is past the limit is dropped, with an error line.
    template <class Field>
    void List(const char* key, Field& field, std::size_t limit) const
    {
        if (auto value = Find(key))
        {
            value->_listLimit = limit;
            value->Read(field);
        }
    }

private:
    RecordReader(const void* node, const char* key) : _node(node), _key(key) {}

    static void WithRoot(std::string_view text, const std::function<void(const RecordReader&)>& action);
    std::optional<RecordReader> Find(const char* key) const;
    std::optional<std::vector<RecordReader>> Elements() const;
    bool ExpectObject() const;
    bool Expect(bool isMet, const char* expectation) const;

    // Each says whether the value was of its type.
    bool Read(bool& field) const;
    bool Read(int& field) const;
    bool Read(float& field) const;
    bool Read(std::string& field) const;

    template <class T>
    bool Read(std::optional<T>& field) const
    {
        T value{};
        const bool isRead = Read(value);
        if (isRead)
            field = std::move(value);
        return isRead;
    }

    template <class T>
    bool Read(std::vector<T>& field) const
    {
        const auto elements = Elements();
        if (!elements)
            return false;
        field.clear();
        for (const RecordReader& element : *elements)
            if (T value{}; element.Read(value))
                field.push_back(std::move(value));
        return true;
    }

    template <class T>
    bool Read(T& field) const
    {
        if constexpr (std::is_enum_v<T>)
        {
            int number = field;
            const bool isRead = Read(number);
            field = static_cast<T>(number);
            return isRead;
        }
        else
        {
            const bool isRead = ExpectObject();
            if (isRead)
                ReadFields(*this, field);
            return isRead;
        }
    }

    const void* _node; // opaque, to keep the JSON library out of this header
    const char* _key;
    std::size_t _listLimit = kMaxListLength;
};

// The number held within 0 and the limit; a change is reported under the name.
int CappedCount(std::string_view name, int count, int limit);
