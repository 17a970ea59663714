#pragma once

#include <cstdint>
#include <limits>

namespace quorvex {

// The 64-bit Mersenne twister: exactly the sequence of std::mt19937_64 for
// the same seed, but seeding and the first twist of the state are done word by
// word as outputs are asked for. A game reseeds at every start click and then
// draws a few dozen numbers, so most of the 312-word state never needs to be
// worked out; std::mt19937_64 works out all of it twice per reseed.
class Twister64 {
public:
    using result_type = std::uint64_t;
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return std::numeric_limits<result_type>::max(); }

    explicit Twister64(result_type seed_value = 5489u) { seed(seed_value); }

    void seed(result_type value)
    {
        state_[0] = value;
        seeded_ = 1;
        next_ = 0;
        first_round_ = true;
    }

    result_type operator()()
    {
        if (first_round_)
            twist_one_lazily();
        else if (next_ == n)
            twist_all();
        return temper(state_[next_++]);
    }

private:
    static constexpr int n = 312;
    static constexpr int m = 156;
    static constexpr result_type upper_mask = ~result_type{0} << 31;
    static constexpr result_type lower_mask = ~upper_mask;

    static result_type twist(result_type a, result_type b, result_type c)
    {
        const result_type y = (a & upper_mask) | (b & lower_mask);
        return c ^ (y >> 1) ^ ((y & 1) != 0 ? 0xB5026F5AA96619E9ULL : 0);
    }

    static result_type temper(result_type z)
    {
        z ^= (z >> 29) & 0x5555555555555555ULL;
        z ^= (z << 17) & 0x71D67FFFEDA60000ULL;
        z ^= (z << 37) & 0xFFF7EEE000000000ULL;
        return z ^ (z >> 43);
    }

    void seed_up_to(int count)
    {
        for (; seeded_ < count; ++seeded_) {
            const result_type previous = state_[seeded_ - 1];
            state_[seeded_] = 6364136223846793005ULL * (previous ^ (previous >> 62)) + static_cast<result_type>(seeded_);
        }
    }

    // The first round after a seed twists word next_ just before it is read.
    // A word below n - m needs the seeded words next_ + 1 and next_ + m, which
    // no earlier step of the round has changed; from n - m on, the round reads
    // words it has already twisted, as the full twist does.
    void twist_one_lazily()
    {
        const int k = next_;
        if (k < n - m) {
            seed_up_to(k + m + 1);
            state_[k] = twist(state_[k], state_[k + 1], state_[k + m]);
            return;
        }
        seed_up_to(n);
        if (k < n - 1) {
            state_[k] = twist(state_[k], state_[k + 1], state_[k + m - n]);
        } else {
            state_[k] = twist(state_[k], state_[0], state_[m - 1]);
            first_round_ = false;
        }
    }

    void twist_all()
    {
        int k = 0;
        for (; k < n - m; ++k)
            state_[k] = twist(state_[k], state_[k + 1], state_[k + m]);
        for (; k < n - 1; ++k)
            state_[k] = twist(state_[k], state_[k + 1], state_[k + m - n]);
        state_[n - 1] = twist(state_[n - 1], state_[0], state_[m - 1]);
        next_ = 0;
    }

    result_type state_[n];
    int seeded_ = 0;
    int next_ = 0;
    bool first_round_ = true;
};

}  // namespace quorvex
