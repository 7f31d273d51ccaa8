#pragma once
// The design state set directly, as the wizard leaves it after pages 1 to 3: the
// stored inputs and the distribution radio buttons of the channel frames.
#include <initializer_list>

// Branch b with outlets[b] outlets, its gap j gap + b × perBranch + j × perOutlet metres.
// The checked topology stays.
void SetBranches(std::initializer_list<int> outlets, double gap = 0.0, double perBranch = 0.0,
                 double perOutlet = 0.0);
// The star checked, its outlet i at nearest + i × spacing metres.
void SetStar(int outlets, double nearest, double spacing);

// A received channel distributed directly.
void SetChannel(int k, double frequency, double level = 70.0, double cableLength = 10.0);
// Channel k converted to programmes at these frequencies; 0 leaves a position empty.
void Demultiplex(int k, double outputLevel, std::initializer_list<double> programmes);
// A received channel at the default level and cable, converted to programmes.
void SetMultiplex(int k, double frequency, double outputLevel,
                  std::initializer_list<double> programmes);

void SetFm(double level, double cableLength = 10.0);
