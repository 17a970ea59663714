#pragma once

namespace quorvex {

// Source of uniform random numbers. The program uses a real generator; tests
// script the sequence to force a given deal.
class Random {
public:
    virtual ~Random() = default;
    // A number in [0, 1).
    virtual double uniform() = 0;
    // Start a fresh sequence from the clock. Two reseeds in a row never give
    // the same sequence, even when the clock has not moved between them.
    virtual void reseed() = 0;
};

// A draw from 1..n: the whole part of n times a uniform number, plus 1.
int draw(Random& random, int n);

}  // namespace quorvex
