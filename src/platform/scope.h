// What is changed for the length of a job is put back by a destructor.
#pragma once

#include <type_traits>
#include <utility>

namespace lettrova {

// Base of classes that own something and so can be neither copied nor moved.
class Pinned {
public:
    Pinned(const Pinned&) = delete;
    Pinned& operator=(const Pinned&) = delete;

protected:
    Pinned() = default;
    ~Pinned() = default;
};

// Gives a variable its old value back at the end of the scope.
template <typename T>
class [[nodiscard]] ScopedValue : Pinned {
public:
    explicit ScopedValue(T& variable) : variable_(variable), saved_(variable) {}
    ScopedValue(T& variable, std::type_identity_t<T> value)
        : variable_(variable), saved_(std::exchange(variable, std::move(value))) {}
    ~ScopedValue() { variable_ = std::move(saved_); }

private:
    T& variable_;
    T saved_;
};

// Runs an action at the end of the scope. The action must not halt or raise an error.
template <typename Action>
class [[nodiscard]] ScopeExit : Pinned {
public:
    explicit ScopeExit(Action action) : action_(std::move(action)) {}
    ~ScopeExit() { action_(); }

private:
    Action action_;
};

}  // namespace lettrova
