"""What the math tests check of their types' surfaces, from each topic's table of types."""
import probe


def surfaces(build, types, sort_sets=False):
    """What probe.type_surfaces prints for the math types of `types` (rows of name, Python base,
    both interface sets, what calling it gives, public members in table order, then the binding
    class and its entries) and what it should print; `sort_sets` where a table does not list the
    interface sets in sorted order."""
    got = probe.type_surfaces(build, [t[0] for t in types], "zelkor.zeduva.mathtext")
    return got, [f"{base} {sorted(sets) if sort_sets else sets} True {made} {members}"
                 for _, base, sets, made, members, _, _ in types]
