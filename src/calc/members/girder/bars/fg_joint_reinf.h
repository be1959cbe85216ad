#pragma once
// Foundation-joint reinforcement (基礎接合部/補強A, B, C): where a girder
// ends on a footing and its bottom lies above the top of the footing's base,
// the added concrete of height D gets the bars of the specification's
// joint-reinforcement record for the range D falls in.

namespace vorn {

// Both ends of the girder in hand.
void FgJointReinf();

// One end: c the footing's sloped height, b the stretch over the footing,
// h the base height, d the added-concrete height.
void FgJointReinf_Range(float c, float b, float h, float d);

// Block 0 first-range 補強A, 1 second-range 補強A, 2 補強B, 3 補強C.
void FgJointReinf_Lines(int block, float c, float b, float h, float d);

}  // namespace vorn
