#include "app/recovery.h"

#include "app/files.h"
#include "app/project.h"

TOporavak::TOporavak(const std::string& Mapa)
{
    std::filesystem::path p = PutIzUtf8(Mapa);
    if (p.filename().empty())
        p = p.parent_path();  // without the trailing separator
    mapa = PutUtf8(p);
    putanja = PutUtf8(p / ImeDatoteke);
}

bool TOporavak::Postoji() const { return VrstaPuta(putanja) == TVrstaPuta::Datoteka; }

bool TOporavak::Zapisi(TStanjeProjekta& Stanje)
{
    if (!Stanje.Izmijenjen()) {
        Ukloni();
        return true;
    }
    std::string json = ProjektUJson(Stanje.Projekt());
    if (json == zapisano && Postoji())
        return true;
    const std::filesystem::path m = PutIzUtf8(mapa);
    OsigurajMapu(PutUtf8(m.parent_path()));
    OsigurajMapu(PutUtf8(m));
    TNacinPisanja nacin;
    nacin.Privatno = true;  // the user's own projects, in the user's own folder
    if (!ZapisiDatoteku(putanja, json, nacin))
        return false;
    zapisano = std::move(json);
    return true;
}

void TOporavak::Ukloni()
{
    if (UkloniDatoteku(putanja))
        zapisano.clear();
}

bool TOporavak::Ponudi(TStanjeProjekta& Stanje, TAlati& Alati)
{
    if (!Postoji())
        return false;
    if (Alati.Pitanje(PitanjeOporavka) && Stanje.OtvoriKaoNespremljen(putanja))
        return true;
    Ukloni();
    return false;
}
