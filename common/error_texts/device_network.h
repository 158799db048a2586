// Errors of the device's modem, network and cash-register server.
#pragma once

#include "common/error_texts/error_row.h"

namespace vexo::error_texts {

inline constexpr Row modem[] = {
    {.code = -110500,
     .en = "Modem error: error in communication between device and modem",
     .ro = "Eroare modem: Eroare comunicare intre modem si AMEF"},
    {.code = -110501,
     .en = "Modem error: No SIM card",
     .ro = "Eroare modem: Lipsa SIM card",
     .bg = "Грешка при работа с модема: Няма СИМ карта",
     .ru = "Нет SIM-карты",
     .pl = "Błąd modemu: Brak karty SIM"},
    {.code = -110502, .en = "Modem error: Wrong PIN of SIM", .ro = "Eroare modem: PIN invalid pt. SIM"},
    {.code = -110503,
     .en = "Modem error: Cannot register to mobile network",
     .ro = "Eroare modem: Nu se poate conecta la reteaua mobila"},
    {.code = -110504,
     .en = "Modem error: No PPP connection( cannot connect )",
     .ro = "Eroare modem: lipsa conexiune PPP ( nu se poate conecta )"},
    {.code = -110505,
     .en = "Modem error: Wrong modem configuration( for example - no programmed apn )",
     .ro = "Eroare modem: Configurare eronata modem( ex.APN ne-programat )"},
    {.code = -110506,
     .en = "Modem error: Modem initializing",
     .ro = "Eroare modem: Modemul se initializeaza"},
    {.code = -110507, .en = "Modem error: Modem is not ready", .ro = "Eroare modem: Modemul nu e pregatit"},
    {.code = -110508, .en = "Modem error: Remove SIM card", .ro = "Eroare modem: Scoateti cardul SIM"},
    {.code = -110509,
     .en = "Modem error: Modem found a cell",
     .ro = "Eroare modem: Modemul a localizat o celula"},
    {.code = -110510,
     .en = "Modem error: Modem does not find a cell",
     .ro = "Eroare modem: Modemul nu a localizat o celula"},
    {.code = -110511, .en = "Modem error: Failed lot days", .ro = "Eroare modem: Failed lot days"},
};

inline constexpr Row accessPoint[] = {
    {.code = -110601,
     .en = "Modem error: Device is not connected to AP( access point )",
     .ro = "Eroare modem: Aparat neconectat la AP( access point )"},
};

inline constexpr Row network[] = {
    {.code = -110700,
     .en = "Network error: Cannot resolve address",
     .ro = "Eroare retea: Adresa nu a putut fi identificata"},
    {.code = -110701,
     .en = "Network error: Cannot open socket for communication with server",
     .ro = "Eroare retea: Nu se poate deschide conexiune (socket) cu serverul"},
    {.code = -110702,
     .en = "Network error: Connection error( cannot connect to a server )",
     .ro = "Eroare retea: Eroare conexiune ( nu se poate conecta la server )"},
    {.code = -110703,
     .en = "Network error: Config error( for example: no server address )",
     .ro = "Eroare retea: Eroare configurare ( ex.: lipsa adresa server )"},
    {.code = -110704,
     .en = "Network error: Connection socket is already opened",
     .ro = "Eroare retea: Conexiune (socket) deja deschisa"},
    {.code = -110705,
     .en = "Network error: SSL communication error( something went wrong in cryptographic protocol )",
     .ro = "Eroare retea: Eroare comunicare SSL( eroare in protocolul criptografic )"},
    {.code = -110706,
     .en = "Network error: HTTP communication error( something went wrong in http protocol )",
     .ro = "Eroare retea: Eroare comunicare HTTP (eroare in protocolul  http )"},
};

inline constexpr Row cashRegisterServer[] = {
    {.code = -118000,
     .en = "ECR server error: The connection socket is not open",
     .ro = "Eroare server AMEF: Conexiunea nu e deschisa"},
    {.code = -118001,
     .en = "ECR server error: The set for this command is not opened",
     .ro = "Eroare server AMEF: Setul pentru aceasta comanda nu este deschis"},
    {.code = -118002,
     .en = "ECR server error: Wrong parameter",
     .ro = "Eroare server AMEF: Parametru incorect"},
    {.code = -118003,
     .en = "ECR server error: Socket send error. Could not send data to server",
     .ro = "Eroare server AMEF: Eroare transmitere date. Nu se pot trimite date la server"},
    {.code = -118004,
     .en = "ECR server error: Receiving timeout. No data is receivec on time",
     .ro = "Eroare server AMEF: Receptie date intarziata. Nu se primesc date de la server"},
    {.code = -118005,
     .en = "ECR server error: Socket is closed",
     .ro = "Eroare server AMEF: Conexiune inchisa"},
    {.code = -118006, .en = "ECR server error: Unknown state", .ro = "Eroare server AMEF: Status necunoscut"},
    {.code = -118007,
     .en = "ECR server error: Forbidden operation",
     .ro = "Eroare server AMEF: Operatiune interzisa"},
};

} // namespace vexo::error_texts
