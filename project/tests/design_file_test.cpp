#include "project/design_file.h"

#include "core/mains_transformer.h"
#include "core/output_transformer.h"
#include "core/tests/regional_text.h"
#include "core/winding_sheet_openings.h"
#include "core/winding_sheet_texts.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace core;
using project::Design;
using project::ReadDesign;
using project::WriteDesign;

// The winding sheets of the worked examples, typed with '.' standing for the separator: 1 (the mains
// calculator's core 10 with 3 A on the secondary), 1a (its current as the sheet opens) and 2 (the output
// calculator's example with its wire diameters).
std::vector<std::pair<const char *, WindingSheetTexts>> WorkedSheets(char separator)
{
    MainsTransformerTexts mains;
    mains.wynik = "10";
    mains.Text5 = "6.3";
    mains.Text1 = "230";
    CalculateMainsTransformer(mains, separator);
    WindingSheetTexts example1 = WindingSheetFromMains(mains, separator);
    example1.uzwojenia[1].current = "3";
    example1.temperatura = Regional("60.5", separator);
    example1.blachy = "EI 78";
    OutputTransformerTexts output;
    output.moc = "36";
    output.ra = "4000";
    output.hertz = "40";
    output.om = "8";
    output.cm = "13";
    CalculateOutputTransformer(output, separator);
    WindingSheetTexts example2 = WindingSheetFromOutput(output, separator);
    example2.uzwojenia[1].wireRow = 55; // chosen by hand, in two strands
    example2.uzwojenia[1].strands = 2;
    return {{"example 1", example1},
            {"example 1a", WindingSheetFromMains(mains, separator)},
            {"example 2", example2}};
}

// A supply of two sections behind a valve of the table, with one limit the datasheet leaves out; and the same
// with the user's own valve and a choke input.
std::vector<std::pair<const char *, project::SupplyDesign>> Supplies(char separator)
{
    project::SupplyDesign tableValve;
    AnodeSupplyTexts &t = tableValve.texts;
    t.napiecie = "700";
    t.oporUzwojenia = "60";
    t.oporPierwotnego = "80";
    t.rozproszenie = Regional("12.5", separator);
    t.czestotliwosc = "50";
    t.kat = "90";
    t.uklad = RectifierCircuit::CentreTap;
    t.prostownik = RectifierChoice::TableValve;
    t.filtr = {{"kondensator", "", "", "32", Regional("0.5", separator), "", ""},
               {"opornik", "100", "", "47", "", "", "150"}};
    tableValve.valve = project::StoredValve{"5U4GB", {50, 0.275, 1, 4e-05, std::nullopt, 4.6}};

    project::SupplyDesign ownValve = tableValve;
    ownValve.valve.reset();
    ownValve.texts.prostownik = RectifierChoice::OwnValve;
    ownValve.texts.spadek = "17";
    ownValve.texts.przyPradzie = "250";
    ownValve.texts.filtr[0] = {"dławik", "", Regional("8.5", separator), "32", "", "", ""};
    // A valve whose figures the table does not know (0), with no limits.
    project::SupplyDesign unknownValve = tableValve;
    unknownValve.valve = project::StoredValve{"5Y3GT", {}};
    return {{"table valve", tableValve}, {"own valve", ownValve}, {"valve not known", unknownValve}};
}

// The sheet's texts typed with ',' where they were typed with '.'.
WindingSheetTexts TypedWithComma(WindingSheetTexts texts)
{
    for (const SheetFieldName &field : SheetFieldNames)
        texts.*field.text = Regional(texts.*field.text, ',');
    for (WindingTexts &w : texts.uzwojenia)
        for (Text *text : {&w.turns, &w.voltage, &w.current, &w.diameter})
            *text = Regional(*text, ',');
    return texts;
}

std::string Figures(const WindingSheetTexts &texts, char separator)
{
    return ClipboardText(texts, CalculateWindingSheet(texts, separator), separator);
}

// Each worked sheet, alone and with each supply, written and read again under the same separator: the same
// design, every figure of the sheet the same.
TEST(DesignFile, WorkedExamplesComeBackTheSame)
{
    for (const char separator : {',', '.'}) {
        for (const auto &[name, sheet] : WorkedSheets(separator)) {
            std::vector<Design> designs{{sheet, std::nullopt}};
            for (const auto &supply : Supplies(separator))
                designs.push_back({sheet, supply.second});
            for (const Design &design : designs) {
                SCOPED_TRACE(std::string(name) + " under '" + separator + "'" +
                             (design.supply ? " with a supply" : ""));
                const project::DesignReading read = ReadDesign(WriteDesign(design, separator), separator);
                ASSERT_TRUE(read.design) << read.problem.toStdString();
                EXPECT_EQ(*read.design, design);
                EXPECT_EQ(Figures(read.design->sheet, separator), Figures(sheet, separator));
            }
        }
    }
}

// The supply's worked examples A (a centre tap with the user's own valve) and B (a bridge into a choke),
// saved under '.' and opened under ',': the same figures, to the last digit of the clipboard's text.
TEST(DesignFile, SupplyExamplesGiveTheSameFigures)
{
    AnodeSupplyTexts exampleB;
    exampleB.napiecie = "300";
    exampleB.oporUzwojenia = "20";
    exampleB.oporPierwotnego = "10";
    exampleB.rozproszenie = "0";
    exampleB.czestotliwosc = "50";
    exampleB.kat = "90";
    exampleB.filtr = {{"kondensator", "", "", "47", "", "", ""},
                      {"dławik", "80", "5.0", "100", "", "2500", ""}};
    for (const AnodeSupplyTexts &example : {ExampleSupply('.'), exampleB}) {
        const Design design{EmptyWindingSheet('.'), project::SupplyDesign{example, std::nullopt}};
        const project::DesignReading read = ReadDesign(WriteDesign(design, '.'), ',');
        ASSERT_TRUE(read.design && read.design->supply) << read.problem.toStdString();
        const ReadSupply before = ReadAnodeSupply(example, '.');
        const ReadSupply after = ReadAnodeSupply(read.design->supply->texts, ',');
        ASSERT_TRUE(before.supply && after.supply);
        EXPECT_EQ(SupplyClipboardText(SimulateAnodeSupply(*after.supply), ','),
                  SupplyClipboardText(SimulateAnodeSupply(*before.supply), ','));
    }
}

// Saved under '.', opened under ',': every number comes with ',', every figure the same; a name, a choice and
// a text that is no number stay as they were.
TEST(DesignFile, SavedUnderPointOpenedUnderComma)
{
    for (const auto &[name, sheet] : WorkedSheets('.')) {
        SCOPED_TRACE(name);
        const Design design{sheet, Supplies('.').front().second};
        const project::DesignReading read = ReadDesign(WriteDesign(design, '.'), ',');
        ASSERT_TRUE(read.design) << read.problem.toStdString();
        EXPECT_EQ(read.design->sheet, TypedWithComma(sheet));
        EXPECT_EQ(read.design->sheet.blachy, sheet.blachy);
        EXPECT_EQ(read.design->supply->texts.rozproszenie, "12,5");
        EXPECT_EQ(read.design->supply->texts.filtr[0][4], "0,5");
        EXPECT_EQ(read.design->supply->texts.filtr[0][0], "kondensator");
        EXPECT_EQ(read.design->supply->valve, design.supply->valve);
        // The figures as the saver saw them under '.', and the opener sees them under ','.
        EXPECT_EQ(Figures(read.design->sheet, ','), Regional(Figures(sheet, '.'), ','));
    }
    Design named{WorkedSheets('.').front().second, std::nullopt};
    named.sheet.uzwojenia[0].name = "Pierwotne 1.5";
    named.sheet.U1 = "23.0.0";
    const project::DesignReading read = ReadDesign(WriteDesign(named, '.'), ',');
    ASSERT_TRUE(read.design) << read.problem.toStdString();
    EXPECT_EQ(read.design->sheet.uzwojenia[0].name, "Pierwotne 1.5");
    EXPECT_EQ(read.design->sheet.U1, "23.0.0");
}

TEST(DesignFile, OnlyANumberTakesTheNewSeparator)
{
    struct Case
    {
        Text text, expected;
    };
    const Case cases[] = {
        {"3,2", "3.2"},         {" -0,05 ", " -0.05 "}, {",5", ".5"}, {"12,", "12."},
        {"230", "230"},         {"1,2,3", "1,2,3"},     {",", ","},   {"3,2 V", "3,2 V"},
        {"1,5E-05", "1,5E-05"}, {"3.2", "3.2"},         {"", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(project::WithSeparator(c.text, ',', '.'), c.expected) << c.text;
    EXPECT_EQ(project::WithSeparator("3,2", ',', ','), "3,2");
}

// The file for a person: indented, the fields by the windows' names, the separator said.
TEST(DesignFile, IsIndentedJsonKeyedByTheWindowsNames)
{
    Design design{WorkedSheets(',').front().second, Supplies(',').front().second};
    const QByteArray bytes = WriteDesign(design, ',');
    EXPECT_TRUE(bytes.contains("\n    \"karta\": {\n")) << bytes.toStdString();
    const QJsonObject top = QJsonDocument::fromJson(bytes).object();
    EXPECT_EQ(top.value("format").toString(), "transformatory-projekt");
    EXPECT_EQ(top.value("version").toInt(), 1);
    EXPECT_EQ(top.value("separator").toString(), ",");
    const QJsonObject karta = top.value("karta").toObject();
    EXPECT_EQ(karta.value("a").toString(), "3,2");
    EXPECT_EQ(karta.value("uzwojenia").toArray()[1].toObject().value("rodzaj").toString(), "wtórne");
    const QJsonObject zasilacz = top.value("zasilacz").toObject();
    EXPECT_EQ(zasilacz.value("lampa").toObject().value("nazwa").toString(), "5U4GB");
    EXPECT_EQ(zasilacz.value("filtr").toArray()[1].toObject().value("Pobór [mA]").toString(), "150");
}

// A field out of range, or no number at all, opens as it was typed: the window frames it in red. A field
// left out opens empty, and a key the program does not know is passed over.
TEST(DesignFile, TypedFieldsOpenAsTyped)
{
    const QByteArray file = R"({"format": "transformatory-projekt", "version": 1, "separator": ",",
        "uwagi": "od Janka", "karta": {"a": "-3,2", "b": "abc", "H": "1e999",
        "uzwojenia": [{"nazwa": "Anodowe", "zwoje": "0", "przewijane": true}]}})";
    const project::DesignReading read = ReadDesign(file, '.');
    ASSERT_TRUE(read.design) << read.problem.toStdString();
    const WindingSheetTexts &sheet = read.design->sheet;
    EXPECT_EQ(sheet.a, "-3.2");
    EXPECT_EQ(sheet.b, "abc");
    EXPECT_EQ(sheet.H, "1e999");
    EXPECT_EQ(sheet.W, "");
    ASSERT_EQ(sheet.uzwojenia.size(), 1U);
    EXPECT_EQ(sheet.uzwojenia[0], (WindingTexts{.name = "Anodowe", .turns = "0"}));
    EXPECT_FALSE(read.design->supply);
    const WindingSheet figures = CalculateWindingSheet(sheet, '.');
    EXPECT_FALSE(figures.problems[static_cast<std::size_t>(SheetField::a)].empty());
    EXPECT_FALSE(figures.problems[static_cast<std::size_t>(SheetField::b)].empty());
    EXPECT_EQ(ReadDesign(WriteDesign(*read.design, '.'), '.').design, read.design);
}

// A file of the example with one change, as JSON: the change is made to the parsed file, then written back.
QByteArray Changed(const std::function<void(QJsonObject &)> &change)
{
    QJsonObject top = QJsonDocument::fromJson(
                          WriteDesign({WorkedSheets(',').front().second, Supplies(',').front().second}, ','))
                          .object();
    change(top);
    return QJsonDocument(top).toJson();
}

// Changes the object at the path ("karta", "uzwojenia", 1 …) of the top object.
void AtPath(QJsonObject &top, const std::vector<QString> &path,
            const std::function<void(QJsonObject &)> &change)
{
    const std::function<void(QJsonObject &, std::size_t)> descend = [&](QJsonObject &object,
                                                                        std::size_t depth) {
        if (depth == path.size())
            return change(object);
        bool isIndex = false;
        const int index = depth + 1 < path.size() ? path[depth + 1].toInt(&isIndex) : 0;
        if (isIndex) {
            QJsonArray array = object.value(path[depth]).toArray();
            QJsonObject entry = array[index].toObject();
            descend(entry, depth + 2);
            array[index] = entry;
            object[path[depth]] = array;
        } else {
            QJsonObject inner = object.value(path[depth]).toObject();
            descend(inner, depth + 1);
            object[path[depth]] = inner;
        }
    };
    descend(top, 0);
}

QByteArray WithField(const std::vector<QString> &path, const QString &key, const QJsonValue &value)
{
    return Changed([&](QJsonObject &top) { AtPath(top, path, [&](QJsonObject &o) { o[key] = value; }); });
}

// The files the program refuses, each with the message that the window shows.
TEST(DesignFile, BadFilesAreRefusedWithTheirReason)
{
    const QByteArray good =
        WriteDesign({WorkedSheets(',').front().second, Supplies(',').front().second}, ',');
    QJsonArray manyWindings;
    for (int i = 0; i < 100; ++i)
        manyWindings.append(QJsonObject{{"nazwa", QString::number(i)}});
    QJsonArray manySections;
    for (int i = 0; i < 5; ++i)
        manySections.append(QJsonObject{});
    const QByteArray twoMegabytes = good.left(good.size() - 2) + QByteArray(2 << 20, ' ') + "}\n";

    struct Case
    {
        const char *what;
        QByteArray bytes;
        QString reason;
    };
    const Case cases[] = {
        {"empty", "", "plik jest pusty"},
        {"blanks", " \n\t\n", "plik jest pusty"},
        {"not JSON", "Karta nawijania\n a = 3,2\n",
         "to nie jest plik JSON projektu (błąd zapisu przy znaku 1)"},
        {"another program's JSON", R"({"name": "transformatory", "version": "1.0.0"})",
         "to nie jest projekt transformatora, lecz plik JSON innego programu"},
        {"a list", "[1, 2]", "to nie jest projekt transformatora, lecz plik JSON innego programu"},
        {"version 2", Changed([](QJsonObject &top) { top["version"] = 2; }),
         "projekt zapisała nowsza wersja programu (format w wersji 2); ta wersja odczytuje format w wersji "
         "1"},
        {"version as text", Changed([](QJsonObject &top) { top["version"] = "1"; }),
         "projekt: pole „version” powinno być liczbą, a jest tekstem"},
        {"version 0", Changed([](QJsonObject &top) { top["version"] = 0; }),
         "projekt: pole „version” ma nieznaną wartość 0"},
        {"separator", Changed([](QJsonObject &top) { top["separator"] = ";"; }),
         "projekt: pole „separator” powinno być tekstem „,” albo „.”"},
        {"no sheet", Changed([](QJsonObject &top) { top.remove("karta"); }),
         "w projekcie brak karty nawijania (pola „karta”)"},
        {"sheet as a list", Changed([](QJsonObject &top) { top["karta"] = QJsonArray(); }),
         "projekt: pole „karta” powinno być obiektem, a jest listą"},
        {"a number where a text belongs", WithField({"karta"}, "a", 3.2),
         "karta nawijania: pole „a” powinno być tekstem, a jest liczbą"},
        {"a text where a number belongs", WithField({"karta", "uzwojenia", "1"}, "drut", "12"),
         "uzwojenie 2: pole „drut” powinno być liczbą, a jest tekstem"},
        {"wire row out of the table", WithField({"karta", "uzwojenia", "0"}, "drut", 60),
         "uzwojenie 1: pole „drut” powinno być liczbą całkowitą od 0 do 59"},
        {"strands not whole", WithField({"karta", "uzwojenia", "0"}, "zyly", 1.5),
         "uzwojenie 1: pole „zyly” powinno być liczbą całkowitą od 0 do 8"},
        {"unknown role", WithField({"karta", "uzwojenia", "0"}, "rodzaj", "trzecie"),
         "uzwojenie 1: pole „rodzaj” powinno być jednym z: „pierwotne”, „wtórne”"},
        {"a winding as text", WithField({"karta"}, "uzwojenia", QJsonArray{"Pierwotne"}),
         "uzwojenie 1 powinno być obiektem, a jest tekstem"},
        {"100 windings", WithField({"karta"}, "uzwojenia", manyWindings),
         "za dużo uzwojeń (100); karta może mieć najwyżej 64"},
        {"5 filter sections", WithField({"zasilacz"}, "filtr", manySections),
         "za dużo ogniw filtru (5); filtr może mieć najwyżej 4"},
        {"a filter cell as a number", WithField({"zasilacz", "filtr", "1"}, "R [Ω]", 100),
         "ogniwo filtru 2: pole „R [Ω]” powinno być tekstem, a jest liczbą"},
        {"unknown circuit", WithField({"zasilacz"}, "uklad", "trójfazowy"),
         "zasilacz anodowy: pole „uklad” powinno być jednym z: „jednopołówkowy”, „dwupołówkowy”, „mostkowy”"},
        {"a table valve without its figures", Changed([](QJsonObject &top) {
             AtPath(top, {"zasilacz"}, [](QJsonObject &o) { o.remove("lampa"); });
         }),
         "zasilacz anodowy: brak pola „lampa”"},
        {"a valve's negative drop", WithField({"zasilacz", "lampa"}, "V0 [V]", -50),
         "lampa prostownicza: pole „V0 [V]” powinno być liczbą nieujemną (0: nieznane)"},
        {"a valve's limit of zero", WithField({"zasilacz", "lampa"}, "maks. prąd szczytowy [A]", 0),
         "lampa prostownicza: pole „maks. prąd szczytowy [A]” powinno być liczbą większą od zera"},
        {"a valve's limit as text", WithField({"zasilacz", "lampa"}, "maks. napięcie wsteczne [V]", "1550"),
         "lampa prostownicza: pole „maks. napięcie wsteczne [V]” powinno być liczbą, a jest tekstem"},
        {"2 MB", twoMegabytes, "plik ma ponad 1 MB, a projekt nigdy nie jest tak duży"},
        {"truncated mid-way", good.left(good.size() / 2),
         "plik jest niekompletny, urywa się w połowie zapisu"},
        {"truncated in a text", good.left(good.indexOf("Pierwotne") + 4),
         "plik jest niekompletny, urywa się w połowie zapisu"},
        {"truncated before its last brace", good.left(good.lastIndexOf('}')),
         "plik jest niekompletny, urywa się w połowie zapisu"},
    };
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath("projekt.trafo");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(c.bytes);
        out.close();
        const project::DesignReading read = project::ReadDesignFile(file, ',');
        EXPECT_FALSE(read.design);
        EXPECT_EQ(read.problem.toStdString(), QString("Nie można otworzyć projektu „%1”: %2.")
                                                  .arg(QDir::toNativeSeparators(file), c.reason)
                                                  .toStdString());
    }
    const project::DesignReading missing = project::ReadDesignFile(folder.filePath("brak.trafo"), ',');
    EXPECT_FALSE(missing.design);
    EXPECT_TRUE(missing.problem.contains("brak.trafo")) << missing.problem.toStdString();
}

} // namespace
