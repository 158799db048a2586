#include "models/status_bits.h"

#include "device/status_table.h"

#include <algorithm>

namespace vexo {
namespace {

constexpr int english = 0;
constexpr int romanian = 1;

struct BitText {
    int byte;
    int bit;
    const char* english;
    const char* romanian;
};

// "#" marks the errors that make up bit 0.5, "*" those that make up bit 4.5.
constexpr BitText meanings[] = {
    {0, 0, "# Syntax error", "# Eroare sintaxa."},
    {0, 1, "# Command code is invalid", "# Cod comanda invalid."},
    {0, 2, "The real time clock is not synchronized", "Ceas intern desincronizat."},
    {0, 3, "No client display connected", "Afisaj client deconectat."},
    {0, 4, "# Failure in printing mechanism", "# Eroare mecanism tiparire."},
    {0, 5, "General error - this is OR of all errors marked with #",
     "Eroare Generala - Afisare asociata pentru erorile marcate cu #."},
    {0, 6, "Cover is open", "Capac deschis."},
    {1, 0, "# Overflow during command execution", "# depasire de memorie in timpul executiei."},
    {1, 1, "# Command is not permitted", "# Comanda nepermisa."},
    {1, 2, "More than 24 hours after day opening", "Depasire 24 ore de la ultima vanzare."},
    {2, 0, "# End of paper", "# Sfarsit hartie."},
    {2, 1, "Paper near end", "Se termina hartia."},
    {2, 2, "EJ is full", "JE plin."},
    {2, 3, "Fiscal receipt is open", "Bon fiscal deschis."},
    {2, 4, "EJ nearly full", "JE aproape plin."},
    {2, 5, "Nonfiscal receipt is open", "Bon nefiscal deschis."},
    {4, 0, "* Error accessing data in the FM", "* Eroare la accesarea datelor din MF."},
    {4, 1, "Tax number is set", "CUI inscris in MF."},
    {4, 2, "Serial number and number of FM are set", "Serie de fabricatie si seria fiscala inscrise in MF."},
    {4, 3, "There is space for less than 60 reports in Fiscal memory",
     "Spatiu in MF pentru mai putin de 60 rapoarte."},
    {4, 4, "* Fiscal memory is full", "* Memorie Fiscala plina."},
    {4, 5, "OR of all errors marked with ‘*’ from Bytes 4 и 5",
     "Afisare asociata pentru erorile marcate cu ‘*’ la octetii 4 si 5."},
    {4, 6, "Fiscal memory is not found or damaged", "Memorie fiscala inexistenta sau defecta."},
    {5, 1, "FM is formated", "MF formatata."},
    {5, 3, "Device is fiscalized", "Aparat fiscalizat."},
    {5, 4, "VAT are set at least once", "TVA inscris cel putin odata."},
};

// A bit without a meaning is constant. The two reserved bytes have English texts only, and clients see
// those of the last one with a full stop, except for its bit 2.
QString constantBitText(int byte, int bit, int language) {
    const QString value = bit == 7 ? "1" : "0";
    if (language == romanian && byte < 6)
        return "Permanent " + value + ".";
    return "Always " + value + (byte == 7 && bit != 2 ? "." : "");
}

struct ErrorBits {
    TErrorChecking level;
    StatusMasks masks;
};

// Only an end user is stopped by the end of the paper or a full journal, and a service engineer not even
// by a full fiscal memory.
constexpr ErrorBits errorBits[] = {
    {TErrorChecking::ccProduction, {0x33, 0x03, 0x00, 0x00, 0x31}},
    {TErrorChecking::ccDevelopmentAndTest, {0x33, 0x03, 0x00, 0x00, 0x31}},
    {TErrorChecking::ccService, {0x33, 0x03, 0x00, 0x00, 0x01}},
    {TErrorChecking::ccEndUser, {0x33, 0x03, 0x05, 0x00, 0x31}},
};

bool holds(const StatusMasks& masks, int byte, int bit) {
    return (masks.at(byte) >> bit & 1) != 0;
}

void set_StatusBitsDescription(TLowLevel& table, int byte) {
    for (const int language : {english, romanian}) {
        for (int bit = 0; bit < 8; ++bit) {
            QString text;
            get_SBitText(byte, bit, language, text);
            table.set_sBytesDescription(byte, bit, language, text);
        }
    }
}

void set_StatusBitsChecking(TLowLevel& table, int byte, const StatusMasks& bitsInUse) {
    for (const ErrorBits& errors : errorBits) {
        for (int bit = 0; bit < 8; ++bit)
            table.set_sBytesChecking(byte, bit, errors.level,
                                     holds(bitsInUse, byte, bit) && holds(errors.masks, byte, bit));
    }
}

void set_StatusBitsInUse(TLowLevel& table, int byte, const StatusMasks& bitsInUse) {
    for (int bit = 0; bit < 8; ++bit)
        table.set_sBytesBitInUse(byte, bit, holds(bitsInUse, byte, bit));
}

} // namespace

void get_SBitText(int byteIndex, int bitIndex, int language, QString& text) {
    if (byteIndex < 0 || byteIndex > 7 || bitIndex < 0 || bitIndex > 7)
        return;
    const BitText* meaning = std::find_if(std::begin(meanings), std::end(meanings), [=](const BitText& row) {
        return row.byte == byteIndex && row.bit == bitIndex;
    });
    if (meaning == std::end(meanings))
        text = constantBitText(byteIndex, bitIndex, language);
    else
        text = language == romanian ? meaning->romanian : meaning->english;
}

void init_StatusByte(TLowLevel& table, int byteIndex, const StatusMasks& bitsInUse) {
    set_StatusBitsDescription(table, byteIndex);
    for (int bit = 0; bit < 8; ++bit)
        table.set_sBytesState(byteIndex, bit, false);
    set_StatusBitsChecking(table, byteIndex, bitsInUse);
    set_StatusBitsInUse(table, byteIndex, bitsInUse);
}

} // namespace vexo
