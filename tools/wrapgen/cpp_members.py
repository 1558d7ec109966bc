"""The C++ that each member kind of a wrapper type adds to its source: constructors, methods and
overload groups, properties, static fields, the collection, item and iteration slots, and
disposal. emit_cpp runs MEMBER_EMITTERS in table order over a TypeSource."""
from cpp_records import cpp_string, method_flags, parses_empty_lists, shared_function, split_function

# The methods of a generic collection family, in the order of the tables that list them.
GENERIC_ICOL_METHODS = [("append", "METH_O"), ("remove", "METH_O"), ("clear", "METH_NOARGS"), ("extend", "METH_O"),
                        ("contains", "METH_O"), ("count", "METH_O"), ("copy", "METH_NOARGS")]


# The methods of a generic list family, in the order of the tables that list them: the list's
# own, then the collection's.
GENERIC_ILIST_METHODS = [("extend", "ilist", "METH_O"), ("insert", "ilist", "METH_VARARGS"), ("pop", "ilist", "METH_VARARGS"),
                         ("index", "ilist", "METH_VARARGS"), ("count", "ilist", "METH_O"),
                         ("sort", "ilist", "METH_VARARGS | METH_KEYWORDS"), ("reverse", "ilist", "METH_NOARGS"),
                         ("copy", "ilist", "METH_NOARGS"), ("append", "icol", "METH_O"), ("remove", "icol", "METH_O"),
                         ("clear", "icol", "METH_NOARGS"), ("contains", "icol", "METH_O")]


def emit_ctors(src):
    """tp_init: the one constructor, or the group of its overloads."""
    item, s = src.item, src.s
    if not item.ctors:
        return
    src.init = f"wrpPy_tpsb_{s}_tp_init"
    shapes = [f"zk::Ctor<{', '.join(src.records.kind(t).tag for _, t in c.params)}>" for c in item.ctors]
    first = [src.records.add(c, shape, item.name, c.params) for c, shape in zip(item.ctors, shapes)][0]
    head = f"int {src.init}(PyObject* self, PyObject* args, PyObject* kwds) {{ "
    if len(item.ctors) > 1:
        overloads = ", ".join(f"{{&{src.record(first + i)}, nullptr}}" for i in range(len(item.ctors)))
        src.functions += [f"const zk::Overload ctors_{s}_overloads[] = {{{overloads}}};",
                          f"const zk::Group ctors_{s} = {{ctors_{s}_overloads, {len(item.ctors)}}};",
                          head + f"return zk::init_group(ctors_{s}, self, args, kwds); }}"]
    else:
        src.functions.append(head + f"return {shapes[0]}::init({src.record(first)}, self, args, kwds); }}")


def emit_methods(src):
    """A method, or an overload group, per Python name, and the shared methods the type lists,
    each where its line stands."""
    item, s = src.item, src.s
    rows = []   # (line, row)
    for group in item.groups():
        first = group[0]
        static = " | METH_STATIC" if first.kind == "smethod" else ""
        records = src.records
        own = [m for m in group if m.kind != "attempt"]
        indexes = {id(m): records.add(m, records.method_shape(m), m.name, m.params, records.result_aux(m.result))
                   for m in own}
        for index, overload in enumerate(own):
            if overload.split:
                src.functions.append(f"PyObject* {split_function(item, overload.name, index)}(PyObject* self, PyObject* args, "
                                     f"PyObject* kwds, PyObject** failure) noexcept {{ "
                                     f"return zk::attempt({src.record(indexes[id(overload)])}, self, args, kwds, failure); }}")
        if len(group) > 1:
            name = shared_function(item, first) if first.shared else f"wrpPy_mgfn_{s}_000_{first.name}"
            overloads = []
            for m in group:
                if m.kind == "attempt":
                    src.needs.type(m.target)
                    overloads.append(f"{{nullptr, {split_function(m.target, m.name, m.index)}}}")
                else:
                    overloads.append(f"{{&{src.record(indexes[id(m)])}, nullptr}}")
            src.functions += [f"const zk::Overload group_{s}_{first.name}_overloads[] = {{{', '.join(overloads)}}};",
                              f"const zk::Group group_{s}_{first.name} = {{group_{s}_{first.name}_overloads, {len(group)}}};",
                              f"PyObject* {name}(PyObject* self, PyObject* args, PyObject* kwds) noexcept {{ "
                              f"return zk::call_group(group_{s}_{first.name}, self, args, kwds); }}"]
            rows.append((first.where[1], (first.name, name, "METH_VARARGS | METH_KEYWORDS" + static)))
            continue
        indexes = list(indexes.values())
        name = shared_function(item, first) if first.shared else f"wrpPy_mtfn_{s}_000_{first.name}"
        shape = records.method_shape(first)
        if method_flags(group, parses_empty_lists(item)) != "METH_NOARGS":
            src.functions.append(f"PyObject* {name}(PyObject* self, PyObject* args, PyObject* kwds) noexcept {{ "
                                 f"return {shape}::call({src.record(indexes[0])}, self, args, kwds); }}")
            rows.append((first.where[1], (first.name, name, "METH_VARARGS | METH_KEYWORDS" + static)))
        else:
            src.functions.append(f"PyObject* {name}(PyObject* self, PyObject*) noexcept {{ "
                                 f"return {shape}::call({src.record(indexes[0])}, self, nullptr, nullptr); }}")
            rows.append((first.where[1], (first.name, name, "METH_NOARGS" + static)))
    for (declaring, group), line in zip(item.used, item.used_lines):
        if group[0].kind != "property":
            rows.append((line, (group[0].name, shared_function(declaring, group[0]),
                                method_flags(group, parses_empty_lists(declaring)))))
    src.method_rows += [row for _, row in sorted(rows, key=lambda r: r[0])]


def emit_properties(src):
    """A getter (and a setter) per property, and the shared properties the type lists, each where
    its line stands."""
    item, s = src.item, src.s
    rows = []   # (line, row)
    for prop in item.properties:
        value = src.records.kind(prop.result)
        index = src.records.add(prop, result=src.records.result_aux(prop.result), second=prop.setter,
                                converters=[value.converter] if prop.setter else [])
        getter = shared_function(item, prop) if prop.shared else f"wrpPy_pafn_{s}_000_get_{prop.name}"
        src.functions.append(f"PyObject* {getter}(PyObject* self, void*) noexcept {{ "
                             f"return {src.shape(f'zk::Getter<{value.result_tag}>')}::get({src.record(index)}, self); }}")
        setter = "nullptr"
        if prop.setter:
            setter = shared_function(item, prop, setter=True) if prop.shared else f"wrpPy_pafn_{s}_000_set_{prop.name}"
            src.functions.append(f"int {setter}(PyObject* self, PyObject* value, void*) noexcept {{ "
                                 f"return {src.shape(f'zk::Setter<{value.tag}>')}::set({src.record(index)}, self, value); }}")
        rows.append((prop.where[1], f"    {{{cpp_string(prop.name)}, {getter}, {setter}, nullptr, nullptr}},"))
    for (declaring, group), line in zip(item.used, item.used_lines):
        prop = group[0]
        if prop.kind == "property":
            setter = shared_function(declaring, prop, setter=True) if prop.setter else "nullptr"
            rows.append((line, f"    {{{cpp_string(prop.name)}, {shared_function(declaring, prop)}, {setter}, "
                               "nullptr, nullptr},"))
    src.property_rows += [row for _, row in sorted(rows, key=lambda r: r[0])]


def emit_statics(src):
    """Static fields: a getter and its field record each, and the installer of the class's fields."""
    item, s = src.item, src.s
    if not item.statics:
        return
    fields = []
    for field in item.statics:
        getter = f"wrpPy_spvg_{s}_000_get_{field.name}"
        shape = src.shape(f"zk::Getter<{src.records.kind(field.result).result_tag}>")
        index = src.records.add(field, result=src.records.result_aux(field.result))
        src.functions += [f"PyObject* {getter}(PyObject*, void*) noexcept {{ return {shape}::get_static({src.record(index)}); }}",
                          f"PyGetSetDef wrpPy_sgsf_{s}_000_{field.name} = "
                          f"{{{cpp_string(field.name)}, {getter}, nullptr, nullptr, nullptr}};"]
        fields.append(f"&wrpPy_sgsf_{s}_000_{field.name}")
    src.functions += [f"int wrpPy_eypi_{s}() {{", f"    static PyGetSetDef* const fields[] = {{{', '.join(fields)}}};",
                      f"    return zk::install_static_fields(&wrpPy_tyds_{s}, fields, {len(fields)});", "}"]


def emit_generic_list(src, generic_id):
    """A collection over a generic list family: every sequence and mapping slot, the list and
    collection methods and the length are the family's, iteration the generic enumeration's."""
    s = src.s
    f = f"wrpPygn_bltp_{generic_id}_"
    src.method_rows[0:0] = [(name, f"{f}{family}_{name}", flags) for name, family, flags in GENERIC_ILIST_METHODS]
    src.property_rows.insert(0, f'    {{"length", {f}icol_length, nullptr, nullptr, nullptr}},')
    src.functions += [f"PySequenceMethods wrpPy_tysd_{s} = {{{f}icol_sq_length, {f}ilist_sq_concat, {f}ilist_sq_repeat, "
                      f"{f}ilist_sq_item, nullptr, {f}ilist_sq_ssitem, nullptr, {f}icol_sq_contains, "
                      f"{f}ilist_sq_inplace_concat, {f}ilist_sq_inplace_repeat}};",
                      f"PyMappingMethods wrpPy_tygd_{s} = {{{f}icol_sq_length, {f}ilist_mp_subscript, {f}ilist_mp_ssubscript}};"]
    src.sequence_slots = (f"&wrpPy_tysd_{s}", f"&wrpPy_tygd_{s}", iteration_slot(generic_id))


def iteration_slot(source):
    """The tp_iter of a generic enumerable of that ID, or of the interop enumerable."""
    return "wrpPye_tpsl_iterable_tp_iter" if source == "interop" else f"wrpPygn_bltp_{source}_iterable_iter"


def emit_collection(src):
    """A collection: the interop collection's slots, methods and length, item access through the
    type's own entries (unless the element is '-'), and iteration through the element type's
    generic enumeration or the interop enumerable."""
    item, s = src.item, src.s
    if not item.collection:
        return
    source, element = item.collection
    generic = source.startswith("icol:")
    src.needs.headers.update(["generic/generic_types.h" if source != "interop" else "interop/iteration.h",
                              "interop/lists.h"])
    if source.startswith("ilist:"):
        emit_generic_list(src, source[len("ilist:"):])
        return
    if generic:
        # The generic collection family of the element: its methods and length first.
        source = source[len("icol:"):]
        f = f"wrpPygn_bltp_{source}_icol_"
        src.method_rows[0:0] = [(name, f + name, flags) for name, flags in GENERIC_ICOL_METHODS]
        src.property_rows.insert(0, f'    {{"length", {f}length, nullptr, nullptr, nullptr}},')
        length, concat, repeat, contains = (f + "sq_length", f + "sq_concat", f + "sq_repeat", f + "sq_contains")
        inplace = (f + "sq_inplace_concat", f + "sq_inplace_repeat")
    else:
        src.method_rows[0:0] = [("contains", "wrpPye_bltp_icol_contains", "METH_O"),
                                ("count", "wrpPye_bltp_icol_count", "METH_O"), ("copy", "wrpPye_bltp_icol_copy", "METH_NOARGS")]
        src.property_rows.insert(0, '    {"length", wrpPye_bltp_icol_length, nullptr, nullptr, nullptr},')
        length, concat, repeat, contains = ("wrpPye_bltp_icol_sq_length", "wrpPye_bltp_icol_sq_concat",
                                            "wrpPye_bltp_icol_sq_repeat", "wrpPye_bltp_icol_sq_contains")
        inplace = ("nullptr", "nullptr")
    item_slot, mapping = "nullptr", "nullptr"
    if element:
        element_type = src.by_name[element]
        src.needs.type(element_type)
        sqitem = next(m for m in item.members if m.kind == "sqitem" and m.entry == "btp_SqGetItem")
        index = src.records.add(sqitem, second="btp_SqGetItemNoCheck",
                                result=f"reinterpret_cast<const void*>(wrpPy_conv_clr_to_py_{element_type.symbol})")
        item_slot, mapping = f"wrpPy_bltp_{s}_sq_item", f"&wrpPy_tygd_{s}"
        src.functions += [f"PyObject* {item_slot}(PyObject* self, Py_ssize_t index) {{ "
                          f"return zk::collection_item({src.record(index)}, self, index); }}",
                          f"PyObject* wrpPy_bltp_{s}_mp_subscript_sizable(PyObject* self, PyObject* key) {{ "
                          f"return zk::collection_subscript({src.record(index)}, self, key, {length}); }}"]
    ass_item, ass_subscript = "nullptr", "nullptr"
    if item.assign:
        element_type = src.by_name[element]
        store = src.records.add(next(m for m in item.members if m.entry == "btp_SqSetItem"), second="btp_SqSetItemNoChek",
                                converters=[f"wrpPy_conv_py_to_clr_{element_type.symbol}"])
        offer = src.records.add(next(m for m in item.members if m.entry == "btp_MpSetItemsSizable"))
        ass_item, ass_subscript = f"wrpPy_bltp_{s}_sq_ssitem", f"wrpPy_bltp_{s}_mp_ssubscript_sizable"
        src.functions += [f"int {ass_item}(PyObject* self, Py_ssize_t index, PyObject* value) {{ "
                          f"return zk::collection_ass_item({src.record(store)}, self, index, value); }}",
                          f"int {ass_subscript}(PyObject* self, PyObject* key, PyObject* value) {{ "
                          f"return zk::collection_ass_subscript({src.record(store)}, {src.record(offer)}, self, key, value, "
                          f"{length}); }}"]
    src.functions.append(f"PySequenceMethods wrpPy_tysd_{s} = {{{length}, {concat}, {repeat}, {item_slot}, nullptr, {ass_item}, "
                         f"nullptr, {contains}, {inplace[0]}, {inplace[1]}}};")
    if element:
        src.functions.append(f"PyMappingMethods wrpPy_tygd_{s} = {{{length}, wrpPy_bltp_{s}_mp_subscript_sizable, "
                             f"{ass_subscript}}};")
    src.sequence_slots = (f"&wrpPy_tysd_{s}", mapping, iteration_slot(source))


def emit_iteration(src):
    """Iteration alone: tp_iter of a generic enumerable, or of the interop enumerable."""
    if src.item.iterates:
        source = src.item.iterates
        src.needs.headers.add("interop/iteration.h" if source == "interop" else "generic/generic_types.h")
        src.sequence_slots = ("nullptr", "nullptr", iteration_slot(source))


def emit_items(src):
    """An item slot alone: no length or mapping slots, so the index (negative too) reaches the
    managed side unchanged; optionally item assignment, and iteration through the element type's
    generic enumeration."""
    item, s = src.item, src.s
    if not item.items:
        return
    element, assign, iterate = item.items
    get = next(m for m in item.members if m.kind == "sqitem")
    if element == "str":
        # str elements come back as finished str objects.
        index = src.records.add(get)
        reader = "collection_str_item"
    else:
        element_type = src.by_name[element]
        src.needs.type(element_type)
        index = src.records.add(get, result=f"reinterpret_cast<const void*>(wrpPy_conv_clr_to_py_{element_type.symbol})")
        reader = "collection_item"
    src.functions.append(f"PyObject* wrpPy_bltp_{s}_sq_item(PyObject* self, Py_ssize_t index) {{ "
                         f"return zk::{reader}({src.record(index)}, self, index); }}")
    ass_item = "nullptr"
    if assign:
        put = next(m for m in item.members if m.kind == "sqsetitem")
        index = src.records.add(put, converters=[f"wrpPy_conv_py_to_clr_{element_type.symbol}"])
        ass_item = f"wrpPy_bltp_{s}_sq_ssitem"
        src.functions.append(f"int {ass_item}(PyObject* self, Py_ssize_t index, PyObject* value) {{ "
                             f"return zk::collection_ass_item({src.record(index)}, self, index, value); }}")
    src.functions.append(f"PySequenceMethods wrpPy_tysd_{s} = {{nullptr, nullptr, nullptr, wrpPy_bltp_{s}_sq_item, nullptr, "
                         f"{ass_item}, nullptr, nullptr, nullptr, nullptr}};")
    src.sequence_slots = (f"&wrpPy_tysd_{s}", "nullptr",
                          f"wrpPygn_bltp_{iterate}_iterable_iter" if iterate else "nullptr")
    if iterate:
        src.needs.headers.add("generic/generic_types.h")


def layout_slots(owner):
    """The (sequence table, mapping table, tp_iter) that a type's layout gives."""
    s = owner.symbol
    if owner.collection:
        source, element = owner.collection
        generic_list = source.startswith("ilist:")
        source = source.split(":", 1)[1] if ":" in source else source
        mapping = f"&wrpPy_tygd_{s}" if element or generic_list else "nullptr"
        return f"&wrpPy_tysd_{s}", mapping, iteration_slot(source)
    if owner.items:
        return f"&wrpPy_tysd_{s}", "nullptr", f"wrpPygn_bltp_{owner.items[2]}_iterable_iter" if owner.items[2] else "nullptr"
    return "nullptr", "nullptr", iteration_slot(owner.iterates)


def emit_slots_of(src):
    """Tables of the type's own filled with another type's sequence, mapping and iteration slot
    functions, which call that type's entries with this type's objects."""
    if src.item.slots_of:
        owner = src.by_name[src.item.slots_of[0]]
        s = src.s
        if owner.collection and not owner.collection[0].startswith(("icol:", "ilist:")):
            # The interop collection's methods and length come with its slots, first in the tables.
            src.method_rows[0:0] = [("contains", "wrpPye_bltp_icol_contains", "METH_O"),
                                    ("count", "wrpPye_bltp_icol_count", "METH_O"),
                                    ("copy", "wrpPye_bltp_icol_copy", "METH_NOARGS")]
            src.property_rows.insert(0, '    {"length", wrpPye_bltp_icol_length, nullptr, nullptr, nullptr},')
            src.needs.headers.add("interop/lists.h")
        src.needs.type(owner)
        src.needs.headers.update(["generic/generic_types.h", "interop/iteration.h"])
        sequence, mapping, iterate = layout_slots(owner)
        if sequence != "nullptr":
            src.functions.append(f"PySequenceMethods wrpPy_tysd_{s} = {sequence[1:]};")
            sequence = f"&wrpPy_tysd_{s}"
        if mapping != "nullptr":
            src.functions.append(f"PyMappingMethods wrpPy_tygd_{s} = {mapping[1:]};")
            mapping = f"&wrpPy_tygd_{s}"
        src.sequence_slots = (sequence, mapping, iterate)


def emit_disposal(src):
    """A context manager: __enter__ and __exit__ first among the type's own methods."""
    if src.item.disposable:
        at = 3 if src.item.collection else 0
        src.method_rows[at:at] = [("__enter__", "wrpPye_bltp_idisposable_enter", "METH_NOARGS"),
                                  ("__exit__", "wrpPye_bltp_idisposable_exit", "METH_VARARGS")]


# The member kinds in the order of the type's records and tables.
MEMBER_EMITTERS = [emit_ctors, emit_methods, emit_properties, emit_statics, emit_collection, emit_items, emit_iteration,
                   emit_slots_of, emit_disposal]
