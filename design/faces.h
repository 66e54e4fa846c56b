// The reinforcement of a rectangular section described by face: the bottom
// face and the top face, each a list of bar layers (area, depth from the top
// fibre). Which face is in tension follows from the sign of the moment.
#pragma once

#include <vector>

// One layer of bars: its area (cm², cm²/m for a slab strip) and the depth of
// its centroid from the top fibre of the section (cm).
struct TSloj {
    double As = 0;
    double y = 0;
};

// The layers of one face, in any order.
struct TLice {
    std::vector<TSloj> Slojevi;

    // The sum of the layers' areas, in the order of the list.
    double Povrsina() const
    {
        double A = 0;
        for (const TSloj& s : Slojevi)
            A += s.As;
        return A;
    }
};

// The face in tension under a design moment: the bottom when MEd >= 0 (M
// positive with the bottom in tension), the top when MEd < 0.
enum class TLiceVlaka { Donje, Gornje };

inline TLiceVlaka LiceVlakaZaMoment(double MEd) { return MEd < 0 ? TLiceVlaka::Gornje : TLiceVlaka::Donje; }
