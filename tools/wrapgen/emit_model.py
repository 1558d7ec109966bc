"""The managed model types of the described classes and interfaces: model interfaces always,
generated model classes unless written by hand, and the views of interfaces with 'model view'.
A generated model keeps what was set, makes the children its read-only properties give, knows
what holds it where it is a part, and gives defaults otherwise."""
from described import INTEROP, DescriptionError, model_interface
from kinds import cs_type


def pascal(name):
    """The managed name of a snake-case Python name: load_format -> LoadFormat."""
    return "".join(part[:1].upper() + part[1:] for part in name.split("_"))


# The members of a list-backed model class that its list gives, with the results the list gives.
LIST_MEMBERS = {"Add": "void", "Insert": "void", "Remove": "bool", "RemoveAt": "void", "Clear": "void",
                "Contains": "bool", "IndexOf": "int32", "Count": "int32", "CopyTo": "void"}


def list_gives(item, member):
    """Whether the list of a list-backed model answers the member: one of the list's names whose
    parameters are elements, indices or an array. Another member of such a name (an Add that makes
    the element from a value) is the model's own overload beside the list's."""
    if member.kind == "ctor" or member.managed_name not in LIST_MEMBERS:
        return False
    return all(t in (item.model_list, "int32") or t.startswith("_ArrayWrapper_") for _, t in member.params)


def model_is(item, name, by_name):
    """Whether the model of a class is, or derives from, the described type of that name."""
    while item is not None:
        if item.name == name or name in item.interfaces:
            return True
        item = by_name.get(item.base) if item.base else None
    return False


def child_model(type_name, by_name):
    """The generated model class whose new object a read-only property of the type gives: the
    class itself, or for an interface the generated class named after it (IFoo: Foo), else the
    only generated class that implements it. Hand-written models are not made here (whoever
    owns them wires them) unless their description says they are made so ("model custom made"). Nor are the elements of collections: those are objects of their own
    (a slide, an author), which a property refers to rather than owns. None when no class fits."""
    target = by_name.get(type_name)

    def makeable(c):
        return (c.kind == "class" and (not c.custom_model or c.custom_made) and c.assembly == target.assembly
                and (not c.ctors or any(not m.params for m in c.ctors)))
    if target is None or target.kind not in ("class", "interface") or target.held:
        return None
    if target.kind == "class":
        return target if makeable(target) else None
    fits = [c for c in by_name.values() if c.kind == "class" and type_name in c.interfaces and makeable(c)]
    named = [c for c in fits if c.name == type_name[1:]]
    return named[0] if named else fits[0] if len(fits) == 1 else None


# The read-only properties that say where a part lies, and the hand-written model's function
# (Owners) that reads each from what holds the part.
OWNER_LINKS = {("Slide", "IBaseSlide"): "SlideOf", ("Presentation", "IPresentation"): "PresentationOf",
               ("Chart", "IChart"): "ChartOf"}


# The interfaces of the deck's clips: a property of one of them is stored through MediaUses.Store.
CLIPS = ("IPPImage", "IAudio", "IVideo")

# The places of a deck, as the model's rule of links names them (Links.cs): a property declared as
# one of them, or as `object`, links to what it names; any other object is the holder's own part,
# stored through the model's one store of parts (the build checks that it is, and that no link is).
PLACES = ("IPresentation", "IBaseSlide", "IShape", "ISection", "IComment", "ICommentAuthor", "ICell", "IRow", "IColumn",
          "IChartDataCell", "IChartSeries", "IChartCategory", "IChartDataPoint", "ITrendline", "IEffect", "ISequence",
          "ISmartArtNode", "IAudio", "IVideo", "IPPImage", "IChartCellCollection")


def is_link(type_name, by_name):
    """Whether a property of the type names what lies elsewhere rather than holds it."""
    item = by_name.get(type_name)
    return type_name == "object" or any(model_is(item, place, by_name) for place in PLACES)


def makes_children(item, by_name):
    """Whether a generated model class makes children of its own on first read."""
    return any(m.kind == "property" and not m.setter and not model_is(item, m.result, by_name)
               and child_model(m.result, by_name) is not None
               for m in item.members + [group[0] for _, group in item.used])


def owned_by_base(item, by_name):
    """Whether a model class is a format or property object, whose base (PVIObject) knows what
    holds it: by its Python base, or by its model's own ("model extends")."""
    return model_is(item, "PVIObject", by_name) or item.model_base == "Zelkor.Zeduva.PVIObject"


def is_part(item, by_name):
    """Whether a model class knows what holds it (an Owner, which the hand-written model's IPart
    reads): every format and property object, and every generated class without a base, so
    that each says where it lies (one made on its own, an option or a factory, in no deck) and
    its children lie where it lies."""
    return owned_by_base(item, by_name) or (
        item.kind == "class" and not item.custom_model and not item.base and not item.model_base
        and "Owner" not in item.hand_members)


def model_property(item, member, result, by_name, hides=""):
    """A generated model property: it keeps what was set (a link read as links are, see the
    model's Links); read-only, it gives the object itself
    when the object is of the type (an upcast), where a part lies (its owner's slide,
    presentation or chart), else a child of the fitting model made on first read and held by the
    object (a save leaves it out until something is set on it), else the default. `hides` is "new " where a base model class has a member of the name."""
    if member.setter:
        if member.result == "object" or getattr(by_name.get(member.result), "kind", None) in ("class", "interface"):
            # What was set is read through the model's one accessor of links, which gives a link
            # only while it leads into the object's deck (a model object of another type as it is);
            # a clip is stored through the model's one store of clips, which tells the clip's
            # users and lets the clip named before go, and a part through the one store of parts.
            store = " set => global::Zelkor.Zeduva.MediaUses.Store(this, ref field, value);" if member.result in CLIPS \
                else " set;" if is_link(member.result, by_name) \
                else " set => global::Zelkor.Zeduva.Parts.Store(this, ref field, value);"
            return f"        public {hides}{result} {member.managed_name} {{ get => global::Zelkor.Zeduva.Links.Read(this, field);{store} }}"
        return f"        public {hides}{result} {member.managed_name} {{ get; set; }}"
    if model_is(item, member.result, by_name):
        return f"        public {hides}{result} {member.managed_name} => this;"
    link = OWNER_LINKS.get((member.managed_name, member.result))
    if link and owned_by_base(item, by_name):
        return f"        public {hides}{result} {member.managed_name} => Owners.{link}(Owner);"
    child = child_model(member.result, by_name)
    if child is None:
        return f"        public {hides}{result} {member.managed_name} {{ get; }}"
    field = "child" + member.managed_name
    if is_part(child, by_name):
        made = f"new {child.model_type} {{ Owner = this }}"
    elif child.custom_model:
        # A hand-written child that knows what holds it (IPart) lies where its maker lies.
        made = f"global::Zelkor.Zeduva.Parts.Owned(new {child.model_type}(), this)"
    else:
        made = f"new {child.model_type}()"
    return (f"        [global::Zelkor.Zeduva.MadeOnRead] private {result} {field};\n"
            f"        public {hides}{result} {member.managed_name} => {field} ?? "
            f"global::Zelkor.Zeduva.Parts.Store(this, ref {field}, global::Zelkor.Zeduva.MadeOnRead.Made(() => {made}));")


def base_model_members(item, by_name):
    """The managed names of the members that the model classes of the type's Python bases carry:
    their own and the shared ones they list (hand-written models answer the same members)."""
    names = set()
    base = item.base or model_base_type(item, by_name)
    while base:
        described = by_name[base]
        names |= {m.managed_name for m in described.members if m.kind != "ctor"}
        names |= {group[0].managed_name for _, group in described.used}
        base = described.base
    return names


def model_signature(member, by_name):
    """What a C# member hides a base's member by: a property its name, a method its name and
    parameter types (a method of the name with other parameters is an overload beside it)."""
    if member.kind == "property":
        return (member.managed_name,)
    return (member.managed_name, tuple(cs_type(t, by_name) for _, t in member.params))


def model_base_type(item, by_name):
    """The described type whose generated model class a model extends ("model extends"), or None."""
    if not item.model_base:
        return None
    return next((name for name, d in by_name.items() if d.kind == "class" and d.model_type == item.model_base), None)


def base_model_signatures(item, by_name):
    """The signatures of the methods and properties that the model classes of the type's Python
    bases carry, their own and the shared ones they list."""
    found = set()
    base = item.base
    while base:
        described = by_name[base]
        found |= {model_signature(m, by_name) for m in described.members if m.kind in ("method", "property")}
        found |= {model_signature(m, by_name) for _, group in described.used for m in group}
        base = described.base
    return found


def view_class(item):
    """The managed name of an interface's generated view: the interface's name without its I."""
    name = item.model_type
    namespace, bare = name.rsplit(".", 1)
    return f"{namespace}.{bare[1:] if bare.startswith('I') else bare + 'View'}"


def model_properties(item, by_name):
    """The properties a model of the type answers, its own and those of the interfaces it lists
    (shared ones included), by managed name; the first of a name stands."""
    found = {}
    for described in [item] + [by_name[i] for i in item.interfaces if i not in INTEROP]:
        for member in described.members + [group[0] for _, group in described.used]:
            if member.kind == "property":
                found.setdefault(member.managed_name, member)
    return found


def view_value(given, wanted, expression, by_name):
    """How a view takes a value of the type `wanted` from the viewed object's value of the type
    `given`: as it is, as that object's own view in effect, as the colour a colour format gives,
    or as the generated view of `wanted` made from it. None when no way fits."""
    if given == wanted:
        return expression
    described = by_name.get(given)
    if described is None or described.kind not in ("class", "interface"):
        return None
    for member in described.methods:
        if member.managed_name == "GetEffective" and not member.params and member.result == wanted:
            return f"{expression}?.GetEffective()"
    colour = model_properties(described, by_name).get("Color")
    if wanted == "color" and colour is not None and colour.result == "color":
        return f"{expression}?.Color ?? default"
    target = by_name.get(wanted)
    if target is not None and getattr(target, "model_view", None) == given:
        # A part that has a view of its own (a font set's faces): the view of what the part is then.
        return f"{expression} is null ? null : new {view_class(target)}({expression})"
    return None


def hand_members(item, by_name):
    """The managed members that the hand-written parts of a type's model and of its bases' give."""
    names = set()
    while item is not None:
        names |= item.hand_members
        item = by_name.get(item.base) if item.base else None
    return names


def emit_cs_view(item, by_name):
    """The view of an interface with 'model view': a class made from the viewed object that keeps
    what each of its properties read there when it was made, and is each of its upcasts itself."""
    source = by_name[item.model_view]
    namespace, name = view_class(item).rsplit(".", 1)
    offered = model_properties(source, by_name)
    properties, copies = [], []
    for managed, member in model_properties(item, by_name).items():
        result = cs_type(member.result, by_name)
        if model_is(item, member.result, by_name):
            properties.append(f"        public {result} {managed} => this;")
            continue
        properties.append(f"        public {result} {managed} {{ get; }}")
        given = offered.get(managed)
        if given is not None:
            value = view_value(given.result, member.result, f"source.{managed}", by_name)
        elif managed in hand_members(source, by_name):
            # A setting that the viewed model keeps beside its tables, of the view's own type.
            value = f"source.{managed}"
        else:
            value = None
        if value is None:
            raise DescriptionError(*member.where, f"the view cannot take '{managed}' from '{source.name}'")
        copies.append(f"            {managed} = {value};")
    return [f"namespace {namespace}", "{", f"    public sealed partial class {name} : {model_interface(item.name, by_name)}", "    {",
            f"        public {name}({cs_type(source.name, by_name)} source)", "        {", *copies, "        }",
            *properties, "    }", "}", ""]


def view_of(item, member, by_name):
    """The generated view that a method of a generated model gives: an effective-value query
    without parameters whose result is an interface viewing what the model is."""
    target = by_name.get(member.result)
    if (member.kind == "method" and not member.params and target is not None
            and getattr(target, "model_view", None) and model_is(item, target.model_view, by_name)):
        return view_class(target)
    return None


def emit_cs_model(item, by_name):
    """The model type: interfaces always; classes unless their model is written by hand, with
    the generic behaviour of the model (a property keeps what was set, a method returns a default)."""
    namespace, name = item.model_type.rsplit(".", 1)
    if item.kind == "interface":
        heritage = ", ".join(model_interface(i, by_name) for i in item.interfaces)
        heritage = f" : {heritage}" if heritage else ""
        lines = [f"namespace {namespace}", "{", f"    public partial interface {name}{heritage}", "    {"]
        # A member that a base interface declares too is redeclared here, often with a narrower
        # result (a shape lock), and hides the base's.
        inherited = {model_signature(m, by_name) for i in item.interfaces if i not in INTEROP
                     for m in by_name[i].members if m.kind in ("method", "property")}
        for member in item.members:
            hides = "new " if model_signature(member, by_name) in inherited else ""
            if member.kind == "method":
                params = ", ".join(f"{cs_type(t, by_name)} {n}" for n, t in member.params)
                lines.append(f"        {hides}{cs_type(member.result, by_name)} {member.managed_name}({params});")
            elif member.kind == "property":
                accessors = "get; set;" if member.setter else "get;"
                lines.append(f"        {hides}{cs_type(member.result, by_name)} {member.managed_name} {{ {accessors} }}")
        lines += ["    }", "}", ""]
        return lines + (emit_cs_view(item, by_name) if item.model_view else [])
    if item.custom_model:
        return []
    base = by_name[item.base].model_type if item.base else item.model_base
    if item.model_list:
        # A list of the elements: the list's own members answer the entries of the same names.
        base = f"System.Collections.Generic.List<{cs_type(item.model_list, by_name)}>"
    # A member that a base model class has too (a component's slide, listed again) hides it.
    hidden = base_model_members(item, by_name)
    signatures = base_model_signatures(item, by_name)
    bases = ([base] if base else []) + [model_interface(i, by_name) for i in item.interfaces]
    # A class that makes children and has no owner from a base knows what holds it itself.
    owned = is_part(item, by_name) and not owned_by_base(item, by_name)
    if owned:
        bases.append("Zelkor.Zeduva.IPart")
    heritage = f" : {', '.join(bases)}" if bases else ""
    # A static class is a sealed class that cannot be made, so that it can stand as a type argument.
    sealed = "sealed " if item.kind == "static class" else ""
    lines = [f"namespace {namespace}", "{", f"    public {sealed}partial class {name}{heritage}", "    {"]
    if owned:
        lines += ["        internal object Owner { get; set; }", "        object Zelkor.Zeduva.IPart.Owner { get => Owner; set => Owner = value; }"]
    if item.kind == "static class":
        lines.append(f"        private {name}() {{ }}")
    for member in item.members:
        if member.managed_name in item.hand_members:
            continue
        if item.model_list and list_gives(item, member):
            if member.kind == "method" and member.result == "void" != LIST_MEMBERS[member.managed_name]:
                # Declared without the list's result (a Remove that tells nothing): it hides the
                # list's member and calls it.
                params = ", ".join(f"{cs_type(t, by_name)} {n}" for n, t in member.params)
                args = ", ".join(n for n, _ in member.params)
                lines.append(f"        public new void {member.managed_name}({params}) => base.{member.managed_name}({args});")
            continue
        result = cs_type(member.result, by_name) if member.kind != "ctor" else None
        if member.kind == "ctor":
            params = ", ".join(f"{cs_type(t, by_name)} {n}" for n, t in member.params)
            # A model class with a base hands the arguments on to the base's constructor; one
            # without stores each argument that names one of its properties there.
            forward = f" : base({', '.join(n for n, _ in member.params)})" if base else ""
            names = {m.managed_name for m in item.members if m.kind == "property"}
            stores = [] if base else [f"{pascal(n)} = {n};" for n, _ in member.params if pascal(n) in names]
            lines.append(f"        public {name}({params}){forward} {{ {' '.join(stores) + ' ' if stores else ''}}}")
        elif member.kind in ("method", "smethod"):
            params = ", ".join(f"{cs_type(t, by_name)} {n}" for n, t in member.params)
            view = view_of(item, member, by_name)
            body = f"=> new {view}(this);" if view else "{ }" if result == "void" else "=> default;"
            mod = "static " if member.kind == "smethod" else ""
            hides = "new " if member.kind == "method" and model_signature(member, by_name) in signatures else ""
            lines.append(f"        public {hides}{mod}{result} {member.managed_name}({params}) {body}")
        elif member.kind == "property":
            lines.append(model_property(item, member, result, by_name, "new " if member.managed_name in hidden else ""))
        elif member.kind == "static":
            lines.append(f"        public static {result} {member.managed_name} => default;")
    # The shared members that the class carries, and disposal, with the same generic behaviour.
    for _, group in item.used:
        member = group[0]
        if member.managed_name in item.hand_members:
            continue
        if member.kind == "property":
            hides = "new " if member.managed_name in hidden else ""
            lines.append(model_property(item, member, cs_type(member.result, by_name), by_name, hides))
        else:
            for overload in group:
                params = ", ".join(f"{cs_type(t, by_name)} {n}" for n, t in overload.params)
                result = cs_type(overload.result, by_name)
                body = "{ }" if result == "void" else "=> default;"
                hides = "new " if model_signature(overload, by_name) in signatures else ""
                lines.append(f"        public {hides}{result} {overload.managed_name}({params}) {body}")
    if "_IDisposableWrapper" in item.interfaces:
        lines.append("        public void Dispose() { }")
    return lines + ["    }", "}", ""]
