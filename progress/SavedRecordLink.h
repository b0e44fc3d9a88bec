#pragma once
// A link to one saved record of the progress's id lists (a hero card of `cards`, a spell card of
// `spellsCards`, a chest of `chests`) that stays safe across a Load and a ResetProgress: it keeps the
// record's id and kind, never its address, and finds the record again in the one progress at every use. A
// load or a reset replaces the lists and frees their records; the link then reads the record of the same id
// and kind in the new lists, or, when there is none, fails clearly.
//
//   SavedRecordLink<Card> link(record);         // record must be one of the progress's cards
//   link->tier += 1;                            // the live record; throws when it is gone
//   if (Card* card = link.TryGet()) { ... }     // or nullptr when it is gone
//
// A record counts as gone when no record of the list has the id, or the record with the id is of another
// kind (another profile's list loaded since). The failure is std::invalid_argument with the text
// "Undefined card in progress by Id <id>" ("chest" for a chest), as when a model is made for a missing id.
#include <stdexcept>
#include <string>

#include "progress/Progress.h"

namespace progress {

// Which list of the progress holds the records of a type, and the word its failures use.
template <class TRecord>
struct SavedRecordSection;
template <>
struct SavedRecordSection<Card> {
    static constexpr const char* WHAT = "card";
    static CardsIdentifiedItems& Of(Progress& p) { return p.cards; }
};
template <>
struct SavedRecordSection<SpellCard> {
    static constexpr const char* WHAT = "card";
    static SpellsCardsIdentifiedItems& Of(Progress& p) { return p.spellsCards; }
};
template <>
struct SavedRecordSection<Chest> {
    static constexpr const char* WHAT = "chest";
    static ChestIdentifiedItems& Of(Progress& p) { return p.chests; }
};

template <class TRecord>
class SavedRecordLink {
public:
    using Kind = decltype(TRecord::type);

    // A link to a record of the progress's list; a record that is not one of them (a copy, another
    // progress's) is an argument error.
    explicit SavedRecordLink(const TRecord& record) : _id(record.Id()), _kind(record.type) {
        if (TryGet() != &record)
            throw std::invalid_argument("The saved " + std::string(SavedRecordSection<TRecord>::WHAT) +
                                        " record " + std::to_string(_id) + " is not one of the progress's");
    }
    // A link to the record with the id; fails with "Undefined <card|chest> in progress by Id <id>" when
    // the progress has none.
    static SavedRecordLink ById(int id) {
        Progress* p = Progress::Instance();
        TRecord* record = p ? SavedRecordSection<TRecord>::Of(*p).FindById(id) : nullptr;
        if (!record) Gone(id);
        return SavedRecordLink(*record);
    }

    int Id() const { return _id; }
    Kind Type() const { return _kind; }

    // The record as it is now, or nullptr when it is gone.
    TRecord* TryGet() const {
        Progress* p = Progress::Instance();
        if (!p) return nullptr;
        TRecord* record = SavedRecordSection<TRecord>::Of(*p).FindById(_id);
        return record && record->type == _kind ? record : nullptr;
    }
    // The record as it is now; fails when it is gone.
    TRecord& Get() const {
        TRecord* record = TryGet();
        if (!record) Gone(_id);
        return *record;
    }
    TRecord* operator->() const { return &Get(); }
    TRecord& operator*() const { return Get(); }

    bool operator==(const SavedRecordLink&) const = default;

private:
    [[noreturn]] static void Gone(int id) {
        throw std::invalid_argument("Undefined " + std::string(SavedRecordSection<TRecord>::WHAT) +
                                    " in progress by Id " + std::to_string(id));
    }

    int _id;
    Kind _kind;
};

}  // namespace progress
