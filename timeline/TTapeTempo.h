#pragma once

#include <vector>

// "Taper le tempo": the tempo of the taps the user makes on the beat, from their times in
// milliseconds. A pause of more than two seconds starts a new series.
class TTapeTempo {
public:
    // Records a tap; answers the tempo of the series so far (BPM), 0 until it has three taps.
    double Tape(double ms);

private:
    std::vector<double> Taps;
};
