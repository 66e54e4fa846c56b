#include "design/laws.h"

#include "design/number_format.h"

const TPropisi& HrnEn1992Na()
{
    static const TPropisi propisi{};
    return propisi;
}

std::string BrojPropisa(int Decimala, double X) { return FormatBroj(Decimala, X, ','); }

std::string BrojPropisaKratko(double X) { return BrojKratko(X, ','); }
