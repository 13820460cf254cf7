#include "Catalogue.h"

#include "usr_BandPass.h"
#include "usr_ClassE.h"
#include "usr_Complex.h"
#include "usr_Cores.h"
#include "usr_LM317.h"
#include "usr_country.h"
#include "usr_Elliptical.h"
#include "usr_LNetwork.h"
#include "usr_LowPass.h"
#include "usr_Moxon.h"
#include "usr_antenna1.h"
#include "usr_antenna2.h"
#include "usr_TunedCircuit.h"
#include "usr_activefilter.h"
#include "usr_coax.h"
#include "usr_customtransmission.h"
#include "usr_db.h"
#include "usr_duplexer.h"
#include "usr_hentenna.h"
#include "usr_invertedL.h"
#include "usr_lpda.h"
#include "usr_mobile.h"
#include "usr_opamp.h"
#include "usr_pinetwork.h"
#include "usr_radiohorizion.h"
#include "usr_reverselnetwork.h"
#include "usr_splitcapnetwork.h"
#include "usr_swr.h"
#include "usr_threeelementnetwork.h"
#include "usr_tlimp.h"
#include "usr_tlm.h"
#include "usr_wireawg.h"
#include "usr_yagi.h"

#include <algorithm>

const std::vector<CatalogueEntry>& catalogue()
{
    static const std::vector<CatalogueEntry> entries = [] {
        std::vector<CatalogueEntry> list = {
            catalogueEntry<TUserActiveFilter>("Active Filters"),
            catalogueEntry<TusrAntenna1>("Antenna 1"),
            catalogueEntry<TUserAntenna2>("Antenna 2"),
            catalogueEntry<TUserBandPass>("Band Pass Filter"),
            catalogueEntry<TUserClassE>("Class E Amplifier"),
            catalogueEntry<TUserCoax>("Coaxial Cable"),
            catalogueEntry<TUserComplex>("Complex Numbers"),
            catalogueEntry<TUserCountry>("Countries"),
            catalogueEntry<TUserCustomTransmission>("Custom Transmission Lines"),
            catalogueEntry<TUserDB>("dB Calculator"),
            catalogueEntry<TUserDuplexer>("Duplexer"),
            catalogueEntry<TUserElliptical>("Elliptic Filter"),
            catalogueEntry<TUserHentenna>("Hentenna"),
            catalogueEntry<TUserInvertedL>("Inverted L Network"),
            catalogueEntry<TUserLNetwork>("L Network"),
            catalogueEntry<TUserLM317>("LM317 Regulator"),
            catalogueEntry<TUserLowPass>("Low Pass Filter"),
            catalogueEntry<TUserLPDA>("LPDA Design"),
            catalogueEntry<TUserMobile>("Mobile Antenna"),
            catalogueEntry<TUserMoxon>("Moxon Antenna"),
            catalogueEntry<TUserOpAMp>("Opamps"),
            catalogueEntry<TUserPiNetwork>("Pi Network"),
            catalogueEntry<TUserRadioHorizion>("Radio Horizion"),
            catalogueEntry<TUserReverseLNetwork>("Reverse L Network"),
            catalogueEntry<TUserCores>("RF Toroids"),
            catalogueEntry<TUserSplitCapNetwork>("Split Capicator"),
            catalogueEntry<TUserSWR>("SWR"),
            catalogueEntry<TUserThreeElement>("Three Element Network"),
            catalogueEntry<TUserTLImp>("Transmission Line Impedance"),
            catalogueEntry<TUserTLM>("Transmission Line Matching"),
            catalogueEntry<TUserTunedCircuit>("Tuned Circuit"),
            catalogueEntry<TUserWireAWG>("Wire AWG"),
            catalogueEntry<TUserYagi>("Yagi Antenna"),
        };
        std::stable_sort(list.begin(), list.end(), [](const CatalogueEntry& a, const CatalogueEntry& b) {
            return QString::compare(a.text, b.text, Qt::CaseInsensitive) < 0;
        });
        return list;
    }();
    return entries;
}

const CatalogueEntry* findCatalogueEntry(const QString& text)
{
    for (const auto& e : catalogue())
        if (e.text == text)
            return &e;
    return nullptr;
}
