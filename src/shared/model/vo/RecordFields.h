#pragma once

#include <QMetaObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace shared {

// Typed record fields over a gadget's meta-object, with the app's own conversions (not
// QVariant's): a text stored into an integer field is read as a number and truncated toward
// zero (0 when it is not one), a number stored into a text field becomes its decimal text, an
// absent value unsets a text, real or list field. Fields of type QVariant hold lists and maps.
class RecordFields {
public:
    struct Ref {
        void* gadget;
        const QMetaObject* meta;
    };
    struct ConstRef {
        const void* gadget;
        const QMetaObject* meta;
    };

    template <class T>
    static Ref of(T& vo) {
        return {&vo, &T::staticMetaObject};
    }
    template <class T>
    static ConstRef of(const T& vo) {
        return {&vo, &T::staticMetaObject};
    }

    static bool declares(ConstRef record, const QString& field);
    // False, storing nothing, when the record declares no such field.
    static bool store(Ref record, const QString& field, const QVariant& value);
    static QVariant read(ConstRef record, const QString& field);

    // Copies a server record key by key (camel-cased) into the declared fields; the own-record
    // flag is never taken from outside.
    static void copyRecord(Ref record, const QVariantMap& source);
    // A server's snake_case key as a record field name: "room_user_hash" gives "roomUserHash".
    // A key without "_" is returned as it is, letter case included.
    static QString fieldNameOf(const QString& key);

    // Loose comparison of a field with a value: numbers and numeric texts as numbers, texts
    // exactly, flags as flags; an absent value matches only an unset text or list field.
    static bool fieldEquals(ConstRef record, const QString& field, const QVariant& value);

    // The conversions themselves.
    static int toInteger(const QVariant& value);
    static double toReal(const QVariant& value);
    static QString toText(const QVariant& value);
    static bool toFlag(const QVariant& value);
    static bool isAbsent(const QVariant& value);
};

}  // namespace shared
