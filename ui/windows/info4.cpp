#include "ui/windows/info4.h"

namespace ui {

// clang-format off
const WindowDesign &Info4Design()
{
    static const WindowDesign design{
        .name = "info4",
        .caption = "Informacja",
        .place = {1380, 1530, 6000, 4350},
        .icon = ":/icons/info4.png",
        .controls = {
            label("Label2", "Wypełnij  (trzy) żółte pola i naciśnij (OBLICZ). Jeżeli transformator będzie pracował przy "
                            "napięciu 230 V nie należy niczego  zmieniać w trzecim żółtym polu, jeżeli przy innym należy "
                            "wpisać inną cyfrę  -  (np. w sieci 24V) wpisujemy 24 , (w sieci 115 V wpisujemy 115.) W "
                            "drugim polu pod hasłem (podaj żądane napiecie) wpisujemy napięcie jakie chcemy mieć, gdy "
                            "będziemy je mierzyć bezpośrednio na transformatorze. Przypominamy że każde napięcie zmienne "
                            "po wyprostowaniu jest o (1,41 razy wyższe). Należy brać to pod uwagę przy obliczaniu "
                            "napięcia anodowego.",
                  {360, 120, 5472, 1692}),
            line("Line1", {240, 1800, 5880, 1800}).colour(0xFF0000),
            label("Label3", "W różowych polach odczytujemy wartość która określa orientacyjnie moc w VAmperach  "
                            "obliczanego transformatora, oraz ilość zwojów uzwojenia pierwotnego i wtórnego. Dla "
                            "określenia grubości drutu nawojowego zalecamy obliczenia prądu w (Amperach) i skorzystania z "
                            "suwakowej tabeli pod nazwą TABELA - DNE , lub innej specjalistycznej lektury.",
                  {360, 1920, 5472, 1092}),
            label("Label4", "W zielonym okienku odczytujemy wartość napięcia stałego jakie wystąpi po wyprostowaniu "
                            "napięcia zmiennego, które podajemy w okienku żółtym obok.",
                  {360, 3120, 5532, 492}).fore(0x0000FF),
            label("Label1", "W podprogramie TABELA - DNE ( DNE drut nawojowy emaliowany) wybieramy grubość drutu do "
                            "potrzebnego natężenia prądu który chcemy otrzymać na wtórnym uzwojeniu. ",
                  {360, 3600, 5535, 615}),
        },
    };
    return design;
}
// clang-format on

} // namespace ui
