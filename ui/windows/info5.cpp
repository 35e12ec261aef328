#include "ui/windows/info5.h"

namespace ui {

// clang-format off
const WindowDesign &Info5Design()
{
    static const WindowDesign design{
        .name = "info5",
        .caption = "Informacja",
        .place = {1020, 3585, 5730, 4305},
        .icon = ":/icons/info5.png",
        .controls = {
            label("Label1", "Przykład obliczania transformatora  wyjściowego.", {960, 120, 3612, 252}).fore(0xFF0000),
            line("Line1", {120, 360, 5640, 360}).colour(0xFF0000),
            label("Label2", "Moc wzmacniacza                  podałem 36 Watt        (typowa moc)", {240, 480, 4692, 252}),
            label("Label3", "Oporność anodowa ( z katalogu)       4000 Omów", {240, 720, 4092, 252}),
            label("Label4", "Najniższa częstotliwość                         40 Hertzów", {240, 960, 4692, 252}),
            label("Label6", "Oporność głośnika                                  8 Omów", {240, 1200, 4932, 252}),
            label("Label7", "Trafo jakie znalazłem miało                   13 cm2 ", {240, 1440, 4692, 252}),
            label("Label8", "Po wciśnięciu (OBLICZAJ) komputer podał mi dane które podaję poniżej ,podał mi także w "
                            "zielonym polu informacje że prawidłowy rdzeń powinien mieć 18 cm2. To nic że miałem "
                            "mniejszy  rdzeń. Program oblicza ilość zwojów do posiadanego rdzenia, dodając zwoje tak aby "
                            "indykcyjność transformatora była prawidłowa. Jak zdobędę inny rdzeń to go posłucham i nawinę "
                            "jak on chciał. Pragnę was zapewnić że wzmacniacz na 13 cm2 rdzeniu pracuje wyśmienicie. "
                            "Podstawcie powyższe dane i spróbujcie obliczyć czy Wam wyjdą następujące dane: 2740 zwojów, "
                            "oraz 122 zwoje drutem 1.456  (~1.5) mm jeśli tak to (wszystko w porządku). Grubość drutu "
                            "uzwojenia pierwotnego musicie odczytać z TABELI  DNE.Musicie najpierw zobaczyć w katalogu "
                            "lamp prąd anodowy EL34 (Ia) Wynosi on około 0.1 Ampera. W TABELI DNE odpowiada to grubości "
                            "drutu 0.25 mm.",
                  {240, 1800, 5295, 2415}),
        },
    };
    return design;
}
// clang-format on

} // namespace ui
