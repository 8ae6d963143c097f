// What characters, trucks and rails have in common. Types are plain numbers here; meta_catalogs.hpp names them.
#pragma once

#include <string>
#include <vector>

// A saved count for each type, in the order the types were first gained. Every change is saved at once.
class MetaCollection
{
public:
    struct Entry
    {
        int type = -1;
        int count = 0;
    };

    MetaCollection(const char* key, const char* typeField, int typeCount)
        : _key(key), _typeField(typeField), _typeCount(typeCount)
    {}

    void Load();
    void Replace(std::vector<Entry> entries);
    void Add(int type);
    bool Take(int type); // false if there is none; an entry stays at count 0

    int Total() const;

    const std::string& Text() const { return _text; }

    template <class Record>
    std::vector<Record> Entries() const
    {
        std::vector<Record> records;
        for (const Entry& entry : _entries)
            records.push_back({static_cast<typename Record::Type>(entry.type), entry.count});
        return records;
    }

    // One element per object.
    template <class Type>
    std::vector<Type> Objects() const
    {
        std::vector<Type> objects;
        for (const Entry& entry : _entries)
            objects.insert(objects.end(), entry.count, static_cast<Type>(entry.type));
        return objects;
    }

private:
    Entry& EntryOf(int type);
    void Save();

    const char* _key;
    const char* _typeField;
    int _typeCount;
    std::string _text;
    std::vector<Entry> _entries;
};

// The objects of one kind that the player owns, and those that the player has refused.
class MetaCatalog
{
public:
    void LoadData();

    // The type that comes next. It stays the same until an object is added, so screens may preview it.
    int Generate();

    int LastGenerated() const { return _lastGenerated; }

    // Moves a refused object to the owned ones. False, with no change, if none of that type was refused.
    bool BuyLosed(int type);

    int TypeCount() const { return _typeCount; }

    MetaCollection opened;
    MetaCollection losed;

protected:
    struct Keys
    {
        const char* lastGenerated;
        const char* opened;
        const char* losed;
        const char* typeField; // within a stored entry
    };

    MetaCatalog(Keys keys, int typeCount);

private:
    const char* _lastGeneratedKey;
    int _typeCount;
    int _lastGenerated = -1;
};
