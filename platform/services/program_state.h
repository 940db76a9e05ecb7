#pragma once

namespace svc {

namespace detail {
void AddReset(void* state, void (*reset)(void*));
}

// Marks `state` as belonging to the running program: it is set back to T{} each time a machine
// is installed, so that every run (every test) starts from the same state. Returns true, for
// use as the initializer of a namespace-scope constant beside the state's definition, in the
// file that defines the state: the test ProgramStateResets fails on static state of the
// program's code that no such call registers there.
template <class T>
bool ResetWithEachMachine(T& state) {
  detail::AddReset(&state, [](void* s) { *static_cast<T*>(s) = T{}; });
  return true;
}

// Sets every registered state back to its start; the machine scope calls it on installing.
void ResetProgramState();

}  // namespace svc
