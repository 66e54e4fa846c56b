#include "report/document.h"

TTekst& TTekst::operator+=(const TTekst& t)
{
    Dijelovi.insert(Dijelovi.end(), t.Dijelovi.begin(), t.Dijelovi.end());
    return *this;
}

TTekst& TTekst::operator+=(TTekst&& t)
{
    if (Dijelovi.empty()) {
        Dijelovi = std::move(t.Dijelovi);
        return *this;
    }
    Dijelovi.reserve(Dijelovi.size() + t.Dijelovi.size());
    for (TDioTeksta& d : t.Dijelovi)
        Dijelovi.push_back(std::move(d));
    return *this;
}

TTekst Oznaceno(std::string_view S)
{
    TTekst t;
    t.Dijelovi.push_back({TDioTeksta::TVrsta::Oznake, std::string(S)});
    return t;
}

TTekst Doslovno(std::string_view S)
{
    TTekst t;
    t.Dijelovi.push_back({TDioTeksta::TVrsta::Doslovno, std::string(S)});
    return t;
}

TTekst Podebljano(TTekst T)
{
    TTekst t;
    t.Dijelovi.reserve(T.Dijelovi.size() + 2);
    t.Dijelovi.push_back({TDioTeksta::TVrsta::PodebljanoOd, {}});
    for (TDioTeksta& d : T.Dijelovi)
        t.Dijelovi.push_back(std::move(d));
    t.Dijelovi.push_back({TDioTeksta::TVrsta::PodebljanoDo, {}});
    return t;
}

TTekst StranicaSidra(std::string_view Ime)
{
    TTekst t;
    t.Dijelovi.push_back({TDioTeksta::TVrsta::StranicaSidra, std::string(Ime)});
    return t;
}
