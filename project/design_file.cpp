#include "project/design_file.h"

#include "core/wire_choice.h"
#include "core/wire_table.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <array>
#include <cmath>
#include <utility>

namespace project {
namespace {

const QString formatName = QStringLiteral("transformatory-projekt");

using SheetTexts = core::WindingSheetTexts;

// A winding's typed cells.
using WindingTexts = core::WindingTexts;
constexpr std::array<std::pair<const char *, core::Text WindingTexts::*>, 5> windingFields{{
    {"nazwa", &WindingTexts::name},
    {"zwoje", &WindingTexts::turns},
    {"napiecie", &WindingTexts::voltage},
    {"prad", &WindingTexts::current},
    {"srednica", &WindingTexts::diameter},
}};

using SupplyTexts = core::AnodeSupplyTexts;
constexpr std::array<std::pair<const char *, core::Text SupplyTexts::*>, core::SupplyFieldCount> supplyFields{
    {
        {"napiecie", &SupplyTexts::napiecie},
        {"oporUzwojenia", &SupplyTexts::oporUzwojenia},
        {"oporPierwotnego", &SupplyTexts::oporPierwotnego},
        {"rozproszenie", &SupplyTexts::rozproszenie},
        {"czestotliwosc", &SupplyTexts::czestotliwosc},
        {"kat", &SupplyTexts::kat},
        {"spadek", &SupplyTexts::spadek},
        {"przyPradzie", &SupplyTexts::przyPradzie},
    }};

// The choices, in the order of their enumerations.
constexpr std::array<const char *, 2> roleWords{"pierwotne", "wtórne"};
constexpr std::array<const char *, 3> circuitWords{"jednopołówkowy", "dwupołówkowy", "mostkowy"};
constexpr std::array<const char *, 3> rectifierWords{"diody krzemowe", "własna lampa", "lampa z tabeli"};

// The valve's figures: its name, then V0 and I0, then the limits that a datasheet may leave out.
const QString valveName = QStringLiteral("nazwa");
const QString valveDrop = QStringLiteral("V0 [V]");
const QString valveCurrent = QStringLiteral("I0 [A]");
using Valve = core::ValveRectifier;
const std::array<std::pair<QString, std::optional<core::Double> Valve::*>, 4> valveLimits{{
    {QStringLiteral("maks. prąd szczytowy [A]"), &Valve::maxPeakAmps},
    {QStringLiteral("maks. pojemność wejściowa [F]"), &Valve::maxInputFarads},
    {QStringLiteral("maks. napięcie wsteczne [V]"), &Valve::maxPeakInverseVolts},
    {QStringLiteral("maks. prąd przy włączeniu [A]"), &Valve::maxSurgeAmps},
}};

QString Key(const char *key)
{
    return QString::fromUtf8(key);
}

QString Key(std::string_view key)
{
    return QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
}

QString Json(const core::Text &text)
{
    return QString::fromStdString(text);
}

// ---- Writing

QJsonObject SheetObject(const SheetTexts &sheet)
{
    QJsonObject object;
    for (const core::SheetFieldName &field : core::SheetFieldNames)
        object.insert(Key(field.name), Json(sheet.*field.text));
    QJsonArray windings;
    for (const WindingTexts &w : sheet.uzwojenia) {
        QJsonObject winding;
        for (const auto &[key, text] : windingFields)
            winding.insert(Key(key), Json(w.*text));
        winding.insert(QStringLiteral("rodzaj"), Key(roleWords[static_cast<std::size_t>(w.role)]));
        winding.insert(QStringLiteral("drut"), w.wireRow);
        winding.insert(QStringLiteral("zyly"), w.strands);
        windings.append(winding);
    }
    object.insert(QStringLiteral("uzwojenia"), windings);
    return object;
}

QJsonObject ValveObject(const StoredValve &valve)
{
    QJsonObject object{{valveName, Json(valve.name)},
                       {valveDrop, valve.data.dropVolts},
                       {valveCurrent, valve.data.atCurrentAmps}};
    for (const auto &[key, limit] : valveLimits)
        object.insert(key, valve.data.*limit ? QJsonValue(*(valve.data.*limit)) : QJsonValue());
    return object;
}

QJsonObject SupplyObject(const SupplyDesign &supply)
{
    const SupplyTexts &texts = supply.texts;
    QJsonObject object;
    for (const auto &[key, text] : supplyFields)
        object.insert(Key(key), Json(texts.*text));
    object.insert(QStringLiteral("uklad"), Key(circuitWords[static_cast<std::size_t>(texts.uklad)]));
    object.insert(QStringLiteral("prostownik"),
                  Key(rectifierWords[static_cast<std::size_t>(texts.prostownik)]));
    if (supply.valve)
        object.insert(QStringLiteral("lampa"), ValveObject(*supply.valve));
    QJsonArray rows;
    for (const core::FilterRowTexts &row : texts.filtr) {
        QJsonObject cells;
        for (std::size_t c = 0; c < row.size(); ++c)
            cells.insert(Key(core::FilterColumns[c]), Json(row[c]));
        rows.append(cells);
    }
    object.insert(QStringLiteral("filtr"), rows);
    return object;
}

// ---- Reading: each check throws its refusal, in Polish.

struct Refusal
{
    QString reason;
};

[[noreturn]] void Refuse(const QString &reason)
{
    throw Refusal{reason};
}

QString TypeName(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Null:
        return QStringLiteral("puste (null)");
    case QJsonValue::Bool:
        return QStringLiteral("wartością logiczną");
    case QJsonValue::Double:
        return QStringLiteral("liczbą");
    case QJsonValue::String:
        return QStringLiteral("tekstem");
    case QJsonValue::Array:
        return QStringLiteral("listą");
    case QJsonValue::Object:
        return QStringLiteral("obiektem");
    default:
        return QStringLiteral("nieokreślone");
    }
}

// Reads one object's fields; `where` names the object in a refusal ("karta", "uzwojenie 3").
class Fields
{
public:
    Fields(const QJsonObject &object, QString where) : object_(object), where_(std::move(where)) {}

    [[noreturn]] void refuse(const QString &key, const QString &what) const
    {
        Refuse(QStringLiteral("%1: pole „%2” %3").arg(where_, key, what));
    }

    [[noreturn]] void wrongType(const QString &key, const QString &expected) const
    {
        refuse(key, QStringLiteral("powinno być %1, a jest %2").arg(expected, TypeName(object_.value(key))));
    }

    // A typed text, with its number's separator made the current one; empty when the field is missing.
    core::Text text(const QString &key, char from, char to) const
    {
        const QJsonValue value = object_.value(key);
        if (value.isUndefined())
            return {};
        if (!value.isString())
            wrongType(key, QStringLiteral("tekstem"));
        return WithSeparator(value.toString().toStdString(), from, to);
    }

    // A whole number from first to last; first when the field is missing.
    int whole(const QString &key, int first, int last) const
    {
        const QJsonValue value = object_.value(key);
        if (value.isUndefined())
            return first;
        if (!value.isDouble())
            wrongType(key, QStringLiteral("liczbą"));
        const double x = value.toDouble();
        if (!(x >= first && x <= last) || x != std::floor(x))
            refuse(key, QStringLiteral("powinno być liczbą całkowitą od %1 do %2").arg(first).arg(last));
        return static_cast<int>(x);
    }

    // One of the words, as the enumerator of its place; missing, the given one.
    template <class Enum, std::size_t n>
    Enum choice(const QString &key, const std::array<const char *, n> &words, Enum missing) const
    {
        const QJsonValue value = object_.value(key);
        if (value.isUndefined())
            return missing;
        if (!value.isString())
            wrongType(key, QStringLiteral("tekstem"));
        QStringList allowed;
        for (std::size_t i = 0; i < n; ++i) {
            if (value.toString() == Key(words[i]))
                return static_cast<Enum>(i);
            allowed << QStringLiteral("„%1”").arg(Key(words[i]));
        }
        refuse(key, QStringLiteral("powinno być jednym z: %1").arg(allowed.join(QStringLiteral(", "))));
    }

    // A figure of a valve: V0 and I0 a number from zero up (0: not known, as the table has it), a limit a
    // positive number, or nothing where it is missing or null.
    std::optional<double> figure(const QString &key, bool limit) const
    {
        const QJsonValue value = object_.value(key);
        if (limit && (value.isUndefined() || value.isNull()))
            return std::nullopt;
        if (!value.isDouble())
            wrongType(key, QStringLiteral("liczbą"));
        const double x = value.toDouble();
        if (!std::isfinite(x) || x < 0 || (limit && x == 0))
            refuse(key, limit ? QStringLiteral("powinno być liczbą większą od zera")
                              : QStringLiteral("powinno być liczbą nieujemną (0: nieznane)"));
        return x + 0.0; // -0 as 0
    }

    QJsonObject object(const QString &key) const
    {
        const QJsonValue value = object_.value(key);
        if (value.isUndefined())
            Refuse(QStringLiteral("%1: brak pola „%2”").arg(where_, key));
        if (!value.isObject())
            wrongType(key, QStringLiteral("obiektem"));
        return value.toObject();
    }

    // A list of at most `most` entries; empty when the field is missing.
    QJsonArray list(const QString &key, std::size_t most, const QString &tooMany) const
    {
        const QJsonValue value = object_.value(key);
        if (value.isUndefined())
            return {};
        if (!value.isArray())
            wrongType(key, QStringLiteral("listą"));
        const QJsonArray array = value.toArray();
        if (static_cast<std::size_t>(array.size()) > most)
            Refuse(tooMany.arg(array.size()).arg(most));
        return array;
    }

    // An entry of a list, which must be an object.
    static QJsonObject entry(const QJsonValue &value, const QString &where)
    {
        if (!value.isObject())
            Refuse(QStringLiteral("%1 powinno być obiektem, a jest %2").arg(where, TypeName(value)));
        return value.toObject();
    }

private:
    const QJsonObject &object_;
    QString where_;
};

SheetTexts ReadSheet(const QJsonObject &object, char from, char to)
{
    const Fields fields(object, QStringLiteral("karta nawijania"));
    SheetTexts sheet;
    for (const core::SheetFieldName &field : core::SheetFieldNames)
        sheet.*field.text = fields.text(Key(field.name), from, to);
    const QJsonArray windings =
        fields.list(QStringLiteral("uzwojenia"), MaxWindings,
                    QStringLiteral("za dużo uzwojeń (%1); karta może mieć najwyżej %2"));
    for (qsizetype i = 0; i < windings.size(); ++i) {
        const QString where = QStringLiteral("uzwojenie %1").arg(i + 1);
        const QJsonObject object = Fields::entry(windings[i], where);
        const Fields cells(object, where);
        WindingTexts w;
        for (const auto &[key, text] : windingFields)
            w.*text = cells.text(Key(key), from, to);
        w.role = cells.choice(QStringLiteral("rodzaj"), roleWords, w.role);
        w.wireRow = cells.whole(QStringLiteral("drut"), 0, static_cast<int>(core::WireTable.size()));
        w.strands = cells.whole(QStringLiteral("zyly"), 0, core::MaxStrands);
        sheet.uzwojenia.push_back(std::move(w));
    }
    return sheet;
}

StoredValve ReadValve(const QJsonObject &object)
{
    const Fields fields(object, QStringLiteral("lampa prostownicza"));
    StoredValve valve;
    const QJsonValue name = object.value(valveName);
    if (!name.isString())
        fields.wrongType(valveName, QStringLiteral("tekstem"));
    valve.name = name.toString().toStdString();
    valve.data.dropVolts = *fields.figure(valveDrop, false);
    valve.data.atCurrentAmps = *fields.figure(valveCurrent, false);
    for (const auto &[key, limit] : valveLimits)
        valve.data.*limit = fields.figure(key, true);
    return valve;
}

SupplyDesign ReadSupply(const QJsonObject &object, char from, char to)
{
    const Fields fields(object, QStringLiteral("zasilacz anodowy"));
    SupplyDesign supply;
    SupplyTexts &texts = supply.texts;
    for (const auto &[key, text] : supplyFields)
        texts.*text = fields.text(Key(key), from, to);
    texts.uklad = fields.choice(QStringLiteral("uklad"), circuitWords, texts.uklad);
    texts.prostownik = fields.choice(QStringLiteral("prostownik"), rectifierWords, texts.prostownik);
    if (texts.prostownik == core::RectifierChoice::TableValve)
        supply.valve = ReadValve(fields.object(QStringLiteral("lampa")));
    const QJsonArray rows =
        fields.list(QStringLiteral("filtr"), core::MaxFilterSections,
                    QStringLiteral("za dużo ogniw filtru (%1); filtr może mieć najwyżej %2"));
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QString where = QStringLiteral("ogniwo filtru %1").arg(i + 1);
        const QJsonObject row = Fields::entry(rows[i], where);
        const Fields cells(row, where);
        core::FilterRowTexts rowTexts;
        for (std::size_t c = 0; c < rowTexts.size(); ++c)
            rowTexts[c] = cells.text(Key(core::FilterColumns[c]), from, to);
        texts.filtr.push_back(std::move(rowTexts));
    }
    return supply;
}

// Whether an object's text stops where the parser did: the file was cut short.
bool CutShort(const QByteArray &bytes, const QJsonParseError &error)
{
    const QByteArray text = bytes.trimmed();
    const qsizetype end = bytes.lastIndexOf(text.back()) + 1; // where the text stops, blanks after it aside
    return text.startsWith('{') && error.offset >= end - 1;
}

Design Read(const QByteArray &bytes, char to)
{
    if (bytes.size() > MaxFileBytes)
        Refuse(QStringLiteral("plik ma ponad 1 MB, a projekt nigdy nie jest tak duży"));
    if (bytes.trimmed().isEmpty())
        Refuse(QStringLiteral("plik jest pusty"));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        if (CutShort(bytes, error))
            Refuse(QStringLiteral("plik jest niekompletny, urywa się w połowie zapisu"));
        Refuse(
            QStringLiteral("to nie jest plik JSON projektu (błąd zapisu przy znaku %1)").arg(error.offset));
    }
    const QJsonObject top = document.object();
    if (!document.isObject() || top.value(QStringLiteral("format")) != QJsonValue(formatName))
        Refuse(QStringLiteral("to nie jest projekt transformatora, lecz plik JSON innego programu"));

    const Fields fields(top, QStringLiteral("projekt"));
    const QJsonValue version = top.value(QStringLiteral("version"));
    if (!version.isDouble())
        fields.wrongType(QStringLiteral("version"), QStringLiteral("liczbą"));
    if (version.toDouble() > FormatVersion)
        Refuse(QStringLiteral("projekt zapisała nowsza wersja programu (format w wersji %1); ta wersja "
                              "odczytuje format w wersji %2")
                   .arg(version.toDouble())
                   .arg(FormatVersion));
    if (version.toDouble() != FormatVersion)
        fields.refuse(QStringLiteral("version"),
                      QStringLiteral("ma nieznaną wartość %1").arg(version.toDouble()));
    const QJsonValue separator = top.value(QStringLiteral("separator"));
    if (separator != QJsonValue(QStringLiteral(",")) && separator != QJsonValue(QStringLiteral(".")))
        fields.refuse(QStringLiteral("separator"), QStringLiteral("powinno być tekstem „,” albo „.”"));
    const char from = separator.toString() == QStringLiteral(",") ? ',' : '.';

    if (!top.contains(QStringLiteral("karta")))
        Refuse(QStringLiteral("w projekcie brak karty nawijania (pola „karta”)"));
    Design design;
    design.sheet = ReadSheet(fields.object(QStringLiteral("karta")), from, to);
    if (top.contains(QStringLiteral("zasilacz")))
        design.supply = ReadSupply(fields.object(QStringLiteral("zasilacz")), from, to);
    return design;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

bool operator==(const StoredValve &x, const StoredValve &y)
{
    return x.name == y.name && x.data.dropVolts == y.data.dropVolts &&
           x.data.atCurrentAmps == y.data.atCurrentAmps && x.data.maxPeakAmps == y.data.maxPeakAmps &&
           x.data.maxInputFarads == y.data.maxInputFarads &&
           x.data.maxPeakInverseVolts == y.data.maxPeakInverseVolts &&
           x.data.maxSurgeAmps == y.data.maxSurgeAmps;
}

QByteArray WriteDesign(const Design &design, char decimalSeparator)
{
    QJsonObject top{{QStringLiteral("format"), formatName},
                    {QStringLiteral("version"), FormatVersion},
                    {QStringLiteral("separator"), QString(QLatin1Char(decimalSeparator))},
                    {QStringLiteral("karta"), SheetObject(design.sheet)}};
    if (design.supply)
        top.insert(QStringLiteral("zasilacz"), SupplyObject(*design.supply));
    return QJsonDocument(top).toJson(QJsonDocument::Indented);
}

DesignReading ReadDesign(const QByteArray &bytes, char decimalSeparator)
{
    try {
        return {Read(bytes, decimalSeparator), {}};
    } catch (const Refusal &refusal) {
        return {std::nullopt, refusal.reason};
    }
}

DesignReading ReadDesignFile(const QString &fileName, char decimalSeparator)
{
    const auto refused = [&](const QString &reason) {
        return DesignReading{std::nullopt, QStringLiteral("Nie można otworzyć projektu „%1”: %2.")
                                               .arg(QDir::toNativeSeparators(fileName), reason)};
    };
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return refused(QStringLiteral("nie można go odczytać (%1)").arg(file.errorString()));
    // Refused before it is read: a file of a gigabyte is not read into memory to be refused.
    if (file.size() > MaxFileBytes)
        return refused(QStringLiteral("plik ma ponad 1 MB, a projekt nigdy nie jest tak duży"));
    DesignReading reading = ReadDesign(file.read(MaxFileBytes + 1), decimalSeparator);
    if (!reading.design)
        return refused(reading.problem);
    return reading;
}

core::Text WithSeparator(const core::Text &text, char from, char to)
{
    if (from == to)
        return text;
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && isBlank(text[first]))
        ++first;
    while (last > first && isBlank(text[last - 1]))
        --last;
    if (first < last && (text[first] == '+' || text[first] == '-'))
        ++first;
    std::size_t separator = core::Text::npos;
    bool digit = false;
    for (std::size_t i = first; i < last; ++i) {
        if (IsDigit(text[i]))
            digit = true;
        else if (text[i] == from && separator == core::Text::npos)
            separator = i;
        else
            return text;
    }
    if (!digit || separator == core::Text::npos)
        return text;
    core::Text changed = text;
    changed[separator] = to;
    return changed;
}

} // namespace project
