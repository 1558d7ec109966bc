using System;
using System.Collections.Concurrent;
using System.Collections.Generic;
using System.Collections.ObjectModel;
using System.Drawing;
using System.IO;
using System.Linq;
using System.Reflection;
using System.Text;
using System.Threading;

namespace Zelkor.Zeduva
{
    /// <summary>
    /// On a field: the names that earlier forms saved it under ("Type.name", as a form names a
    /// field: the short name of the class that declared it, then the field's), where it was renamed
    /// or moved from another class of its object's; a load takes a value saved under one of them
    /// into it. On a class or struct: the full names that earlier forms gave the type.
    /// </summary>
    [AttributeUsage(AttributeTargets.Field | AttributeTargets.Class | AttributeTargets.Struct, Inherited = false)]
    internal sealed partial class SavedAsBeforeAttribute : Attribute
    {
        internal readonly string[] Names;
        internal SavedAsBeforeAttribute(params string[] names) => Names = names;
    }

    /// <summary>
    /// On a class or struct: saved fields that earlier forms held of its objects ("Type.name") and
    /// that the model no longer has, whose values a load lets go.
    /// </summary>
    [AttributeUsage(AttributeTargets.Class | AttributeTargets.Struct, Inherited = false)]
    internal sealed partial class NoLongerSavedAttribute : Attribute
    {
        internal readonly string[] Names;
        internal NoLongerSavedAttribute(params string[] names) => Names = names;
    }

    internal static partial class Persistence
    {
        /// <summary>The form this version writes: the number the mark gives it, raised with each change
        /// of the saved fields (the build's list of them, forms/model-N.txt).</summary>
        internal const int Version = FieldWrites.FormVersion;

        /// <summary>
        /// How a value of a declared type lies in a form, which the form states for each saved field
        /// so that a load can read a value, or pass over it, without knowing the field: a slot of a
        /// reference type (tagged, naming its own type), a scalar (by its type code), a nullable
        /// (a flag, then its value), a struct (which names its type) or the items of a list (a
        /// count, then each item).
        /// </summary>
        internal sealed partial class Shape : IEquatable<Shape>
        {
            internal const byte Reference = 0, Struct = 1, Nullable = 2, Items = 3, GuidCode = 40, TimeSpanCode = 41, ScalarBase = 16;

            internal readonly byte Code;
            internal readonly Shape Inner;
            /// <summary>For a scalar, the type it is read as.</summary>
            internal readonly Type Scalar;

            private Shape(byte code, Shape inner, Type scalar) => (Code, Inner, Scalar) = (code, inner, scalar);

            internal static readonly Shape OfReference = new Shape(Reference, null, null), OfStruct = new Shape(Struct, null, null);

            private static readonly Type[] ScalarTypes =
            {
                null, null, null, typeof(bool), typeof(char), typeof(sbyte), typeof(byte), typeof(short), typeof(ushort),
                typeof(int), typeof(uint), typeof(long), typeof(ulong), typeof(float), typeof(double), typeof(decimal), typeof(DateTime),
            };

            private static readonly ConcurrentDictionary<Type, Shape> Known = new ConcurrentDictionary<Type, Shape>();

            /// <summary>The shape of a value declared as the type.</summary>
            internal static Shape Of(Type type) => !type.IsValueType ? OfReference : Known.GetOrAdd(type, Make);

            private static Shape Make(Type type)
            {
                // An enumeration's type code is its underlying type's.
                int code = (int)Type.GetTypeCode(type);
                if (code >= 3 && code <= 16) return new Shape((byte)(ScalarBase + code), null, ScalarTypes[code]);
                if (System.Nullable.GetUnderlyingType(type) is { } inner) return new Shape(Nullable, Of(inner), null);
                if (type == typeof(Guid)) return new Shape(GuidCode, null, type);
                return type == typeof(TimeSpan) ? new Shape(TimeSpanCode, null, type) : OfStruct;
            }

            internal static Shape ItemsOf(Shape item) => new Shape(Items, item, null);

            /// <summary>How many bytes the shape is written as.</summary>
            internal int Length => 1 + (Inner?.Length ?? 0);

            /// <summary>Writes the shape at the place given; where it ends.</summary>
            internal int WriteTo(byte[] into, int at)
            {
                into[at] = Code;
                return Inner?.WriteTo(into, at + 1) ?? at + 1;
            }

            /// <summary>Reads a shape as a form states it (whose nesting the reader bounds).</summary>
            internal static Shape Read(BinaryReader input, int depth = 0)
            {
                if (depth > MaxDepth) throw Damaged("its values nest too deeply");
                byte code = input.ReadByte();
                switch (code)
                {
                    case Reference: return OfReference;
                    case Struct: return OfStruct;
                    case Nullable: return new Shape(Nullable, Read(input, depth + 1), null);
                    case Items: return new Shape(Items, Read(input, depth + 1), null);
                    case GuidCode: return Of(typeof(Guid));
                    case TimeSpanCode: return Of(typeof(TimeSpan));
                    default:
                        int type = code - ScalarBase;
                        if (type >= 3 && type <= 16) return Of(ScalarTypes[type]);
                        throw Damaged($"a field is of the unknown shape {code}");
                }
            }

            /// <summary>A shape as the lists of saved fields write it ("r", "i4", "?f8", "s", "*r", ...).</summary>
            internal static Shape Parse(string text, Type[] arguments)
            {
                if (text.StartsWith("?")) return new Shape(Nullable, Parse(text.Substring(1), arguments), null);
                if (text.StartsWith("*")) return new Shape(Items, Parse(text.Substring(1), arguments), null);
                if (text.StartsWith("s")) return OfStruct;
                if (text.StartsWith("T") && int.TryParse(text.AsSpan(1), out int n))
                    return arguments != null && n < arguments.Length ? Of(arguments[n]) : throw Damaged($"a field is of the unknown shape {text}");
                return text switch
                {
                    "r" => OfReference, "b" => Of(typeof(bool)), "c" => Of(typeof(char)), "i1" => Of(typeof(sbyte)), "u1" => Of(typeof(byte)),
                    "i2" => Of(typeof(short)), "u2" => Of(typeof(ushort)), "i4" => Of(typeof(int)), "u4" => Of(typeof(uint)),
                    "i8" => Of(typeof(long)), "u8" => Of(typeof(ulong)), "f4" => Of(typeof(float)), "f8" => Of(typeof(double)),
                    "m" => Of(typeof(decimal)), "dt" => Of(typeof(DateTime)), "ts" => Of(typeof(TimeSpan)), "g" => Of(typeof(Guid)),
                    _ => throw Damaged($"a field is of the unknown shape {text}"),
                };
            }

            public bool Equals(Shape other) =>
                other != null && Code == other.Code && (Inner == null ? other.Inner == null : Inner.Equals(other.Inner));

            public override bool Equals(object other) => Equals(other as Shape);
            public override int GetHashCode() => Code * 31 + (Inner?.GetHashCode() ?? 0);
        }

        /// <summary>
        /// The saved fields of a type as this version's form names them: a model type's own fields
        /// by the name of the class that declares them and their own (an auto-property's by the
        /// property's, not its compiler's field); what a framework base class holds as its items
        /// ("List.Items", inline; "Collection.Items" and "ReadOnlyCollection.Items", the list they
        /// wrap); a framework struct by its values ("PointF.X", "KeyValuePair.Key", a colour's
        /// "Color.Known", "Color.Name", "Color.Argb" and "Color.HasArgb"). The names stay as the code
        /// changes: a change says so on the field (see <see cref="SavedAsBeforeAttribute"/>).
        /// </summary>
        internal sealed partial class Layout
        {
            internal string[] Names;
            internal Shape[] Shapes;
            /// <summary>The names, each after a comma but the first (the build's writes state theirs).</summary>
            internal string Joined => string.Join(",", Names);
            /// <summary>For a model class over List&lt;T&gt;: the first of the list's own fields, whose
            /// place the list's items take (the list's fields come last), or -1.</summary>
            internal int ListFrom = -1;

            internal static Layout Of(Form form)
            {
                var names = new List<string>();
                var shapes = new List<Shape>();
                int listFrom = -1;
                if (SurrogateOf(form.Type) is { } surrogate)
                {
                    for (int i = 0; i < surrogate.Written; i++)
                    {
                        names.Add(surrogate.Parts[i]);
                        shapes.Add(Shape.Of(surrogate.TypeOf(i, form.Type)));
                    }
                }
                else
                {
                    for (int i = 0; i < form.Fields.Length; i++)
                    {
                        FieldInfo field = form.Fields[i];
                        Type declaring = field.DeclaringType;
                        if (declaring.Assembly == typeof(Persistence).Assembly)
                        {
                            names.Add(SavedName(field));
                            shapes.Add(Shape.Of(field.FieldType));
                            continue;
                        }
                        Type framework = Definition(declaring);
                        if (framework == typeof(List<>))
                        {
                            if (listFrom >= 0) continue;
                            listFrom = i;
                            names.Add(ListItems);
                            shapes.Add(Shape.ItemsOf(Shape.Of(declaring.GetGenericArguments()[0])));
                        }
                        else if (framework == typeof(Collection<>) || framework == typeof(ReadOnlyCollection<>))
                        {
                            names.Add(framework == typeof(Collection<>) ? CollectionItems : ReadOnlyCollectionItems);
                            shapes.Add(Shape.OfReference);
                        }
                        else
                        {
                            // A framework class the build writes no fields of: a save of one fails
                            // for want of the build's write (see BuildWrite).
                            names.Add(declaring.Name + "." + field.Name);
                            shapes.Add(Shape.Of(field.FieldType));
                        }
                    }
                }
                return new Layout { Names = names.ToArray(), Shapes = shapes.ToArray(), ListFrom = listFrom };
            }

            private byte[] header;

            /// <summary>What a form writes of the type where it first names it: the count of fields,
            /// then each one's name and shape, as the writer writes a count and a text (each 7 bits
            /// to a byte, the low first; each character as two bytes, the low first).</summary>
            internal byte[] Header => header ?? LazyInitializer.EnsureInitialized(ref header, () =>
            {
                int size = Size7Bit(Names.Length);
                for (int i = 0; i < Names.Length; i++) size += Size7Bit(Names[i].Length) + 2 * Names[i].Length + Shapes[i].Length;
                var bytes = new byte[size];
                int at = Write7Bit(bytes, 0, Names.Length);
                for (int i = 0; i < Names.Length; i++)
                {
                    at = Write7Bit(bytes, at, Names[i].Length);
                    foreach (char c in Names[i])
                    {
                        bytes[at++] = (byte)c;
                        bytes[at++] = (byte)(c >> 8);
                    }
                    at = Shapes[i].WriteTo(bytes, at);
                }
                return bytes;
            });

            private static int Size7Bit(int value)
            {
                int size = 1;
                for (uint rest = (uint)value; rest >= 0x80; rest >>= 7) size++;
                return size;
            }

            private static int Write7Bit(byte[] into, int at, int value)
            {
                uint rest = (uint)value;
                for (; rest >= 0x80; rest >>= 7) into[at++] = (byte)(rest | 0x80);
                into[at++] = (byte)rest;
                return at;
            }
        }

        internal const string ListItems = "List.Items", CollectionItems = "Collection.Items", ReadOnlyCollectionItems = "ReadOnlyCollection.Items";

        private static Type Definition(Type type) => type.IsGenericType ? type.GetGenericTypeDefinition() : type;

        /// <summary>The name a form gives a model field: its class's short name and its own, an
        /// auto-property's field by its property's name.</summary>
        internal static string SavedName(FieldInfo field) => field.DeclaringType.Name + "." + Unmangled(field.Name);

        /// <summary>The name of an auto-property for the compiler's field of it ("&lt;Name&gt;k__BackingField").</summary>
        internal static string Unmangled(string name)
        {
            const string Backing = ">k__BackingField";
            return name.Length > Backing.Length + 1 && name[0] == '<' && name.EndsWith(Backing, StringComparison.Ordinal)
                ? name.Substring(1, name.Length - Backing.Length - 1) : name;
        }

        /// <summary>A framework struct that a form writes by its values, and how a load makes it of
        /// them: its parts, this version's names first, then those of the first form (which named
        /// the runtime's own fields of the struct); the first of them are the fields it writes.</summary>
        private sealed partial class Surrogate
        {
            internal string[] Parts;
            /// <summary>By part, its type; null for the struct's type argument of the part's number
            /// (by this version's count of parts).</summary>
            internal Type[] Types;
            /// <summary>How many parts this version writes.</summary>
            internal int Written;
            internal Func<Type, object[], object> Make;

            internal Type TypeOf(int part, Type type) => Types[part] ?? type.GetGenericArguments()[part % Written];
        }

        /// <summary>A struct of scalars of one type, each part named by its property (and, by the
        /// first form, by the runtime's field of it, which begins in lower case).</summary>
        private static Surrogate OfScalars(string type, Type scalar, string[] names, Func<object[], object> make)
        {
            var parts = new string[2 * names.Length];
            var types = new Type[parts.Length];
            for (int i = 0; i < names.Length; i++)
            {
                parts[i] = type + "." + names[i];
                parts[names.Length + i] = type + "." + char.ToLowerInvariant(names[i][0]) + names[i].Substring(1);
                types[i] = types[names.Length + i] = scalar;
            }
            return new Surrogate
            {
                Parts = parts, Types = types, Written = names.Length,
                Make = (_, values) =>
                {
                    var taken = new object[names.Length];
                    for (int i = 0; i < taken.Length; i++) taken[i] = values[i] ?? values[names.Length + i];
                    return make(taken);
                },
            };
        }

        private static readonly string[] XY = { "X", "Y" }, Extent = { "Width", "Height" }, Box = { "X", "Y", "Width", "Height" };

        /// <summary>The framework structs that a form names by their values, made on first need.</summary>
        private static Dictionary<Type, Surrogate> surrogates;

        /// <summary>The surrogate of a framework struct (a generic one's by its definition), or null.</summary>
        private static Surrogate SurrogateOf(Type type)
        {
            if (!type.IsValueType || type.Assembly == typeof(Persistence).Assembly) return null;
            var all = LazyInitializer.EnsureInitialized(ref surrogates, () => new Dictionary<Type, Surrogate>
            {
                [typeof(Point)] = OfScalars("Point", typeof(int), XY, p => new Point(I(p[0]), I(p[1]))),
                [typeof(PointF)] = OfScalars("PointF", typeof(float), XY, p => new PointF(F(p[0]), F(p[1]))),
                [typeof(Size)] = OfScalars("Size", typeof(int), Extent, p => new Size(I(p[0]), I(p[1]))),
                [typeof(SizeF)] = OfScalars("SizeF", typeof(float), Extent, p => new SizeF(F(p[0]), F(p[1]))),
                [typeof(Rectangle)] = OfScalars("Rectangle", typeof(int), Box, p => new Rectangle(I(p[0]), I(p[1]), I(p[2]), I(p[3]))),
                [typeof(RectangleF)] = OfScalars("RectangleF", typeof(float), Box, p => new RectangleF(F(p[0]), F(p[1]), F(p[2]), F(p[3]))),
                [typeof(KeyValuePair<,>)] = new Surrogate
                {
                    Parts = new[] { "KeyValuePair.Key", "KeyValuePair.Value", "KeyValuePair`2.key", "KeyValuePair`2.value" },
                    Types = new Type[4], Written = 2,
                    Make = (type, parts) => Activator.CreateInstance(type, parts[0] ?? parts[2], parts[1] ?? parts[3]),
                },
                [typeof(Color)] = new Surrogate
                {
                    Parts = new[] { "Color.Known", "Color.Name", "Color.Argb", "Color.HasArgb", "Color.knownColor", "Color.name", "Color.value", "Color.state" },
                    Types = new[] { typeof(int), typeof(string), typeof(int), typeof(bool), typeof(short), typeof(string), typeof(long), typeof(short) },
                    Written = 4,
                    Make = (_, parts) => parts[4] != null ? FirstColor(parts) : MakeColor(I(parts[0]), (string)parts[1], I(parts[2]), parts[3] is true),
                },
            });
            return all.TryGetValue(Definition(type), out Surrogate surrogate) ? surrogate : null;
        }

        private static int I(object value) => value is int n ? n : 0;
        private static float F(object value) => value is float f ? f : 0;

        /// <summary>The parts of a colour that a form writes: the known colour it is (or 0), the name
        /// of a named colour that is not known, and its ARGB value where it has one of its own.</summary>
        internal static int ColorParts(Color color, out string name, out int argb, out bool hasArgb)
        {
            (name, argb, hasArgb) = (null, 0, false);
            if (color.IsKnownColor) return (int)color.ToKnownColor();
            if (color.IsNamedColor) name = color.Name;
            else if (!color.IsEmpty) (argb, hasArgb) = (color.ToArgb(), true);
            return 0;
        }

        private static Color MakeColor(int known, string name, int argb, bool hasArgb) =>
            known != 0 ? Color.FromKnownColor((KnownColor)known) : name != null ? Color.FromName(name) : hasArgb ? Color.FromArgb(argb) : Color.Empty;

        /// <summary>A colour as the first form saved it, by the runtime's own fields: a known colour,
        /// a name, and an ARGB value, each where its flag in the state says it holds one.</summary>
        private static Color FirstColor(object[] parts)
        {
            const short KnownValid = 1, ArgbValid = 2, NameValid = 8;
            short known = parts[4] is short k ? k : (short)0, state = parts[7] is short s ? s : (short)0;
            long value = parts[6] is long v ? v : 0;
            if ((state & KnownValid) != 0 && known != 0) return Color.FromKnownColor((KnownColor)known);
            if ((state & NameValid) != 0 && parts[5] is string name) return Color.FromName(name);
            return (state & ArgbValid) != 0 ? Color.FromArgb(unchecked((int)value)) : Color.Empty;
        }

        /// <summary>How a load takes a field that a form names: into a model field, as a part of a
        /// framework struct, as a framework base class's items, or let go.</summary>
        internal enum Role : byte { Field, Part, LetGo, ListItems, WrappedItems, FirstListArray, FirstListSize }

        /// <summary>A field as the form being read names it, and where its value goes.</summary>
        internal partial struct SavedEntry
        {
            internal Role Role;
            internal Shape Shape;
            internal FieldInfo Field;
            /// <summary>The type the value is read as (a field's or an item's), or null where only the shape tells.</summary>
            internal Type Declared;
            internal int Part;
            /// <summary>Whether the field it is read into is a link (see <see cref="Links"/>).</summary>
            internal bool Link;
            /// <summary>Whether a scalar is read into a nullable field.</summary>
            internal bool Wrapped;
            /// <summary>The constructor of a framework base class that the items ready.</summary>
            internal ConstructorInfo Constructor;
        }

        /// <summary>What a load knows of a type's fields by name: its saved fields by this version's
        /// names, and (looked up on the first name that is not one of them, which only a form of an
        /// earlier version has) by those earlier forms gave them, and the names it lets go.</summary>
        internal sealed partial class KnownNames
        {
            internal readonly Dictionary<string, FieldInfo> Fields = new Dictionary<string, FieldInfo>();
            private Dictionary<string, FieldInfo> before;
            private HashSet<string> letGo;
            private Form form;

            internal static KnownNames Of(Form form)
            {
                var names = new KnownNames { form = form };
                foreach (FieldInfo field in form.Fields)
                    if (field.DeclaringType.Assembly == typeof(Persistence).Assembly) names.Fields.TryAdd(SavedName(field), field);
                return names;
            }

            /// <summary>The field that an earlier form saved under the name, or null.</summary>
            internal FieldInfo Before(string name)
            {
                Earlier();
                return before.TryGetValue(name, out FieldInfo field) ? field : null;
            }

            /// <summary>Whether the model lets go what an earlier form saved under the name.</summary>
            internal bool LetGo(string name)
            {
                Earlier();
                return letGo.Contains(name);
            }

            private void Earlier()
            {
                if (before != null) return;
                var fields = new Dictionary<string, FieldInfo>();
                var gone = new HashSet<string>();
                foreach (FieldInfo field in form.Fields)
                    if (field.DeclaringType.Assembly == typeof(Persistence).Assembly && field.GetCustomAttribute<SavedAsBeforeAttribute>() is { } old)
                        foreach (string name in old.Names) fields.TryAdd(name, field);
                for (Type at = form.Type; at != null && at.Assembly == typeof(Persistence).Assembly; at = at.BaseType)
                    if (at.GetCustomAttribute<NoLongerSavedAttribute>(false) is { } dropped)
                        gone.UnionWith(dropped.Names);
                letGo = gone;
                Volatile.Write(ref before, fields);
            }
        }

        /// <summary>The model types by the full names that earlier forms gave them (see
        /// <see cref="SavedAsBeforeAttribute"/>), found on first need: only a form of an earlier
        /// version names one.</summary>
        private static Dictionary<string, Type> renamedTypes;

        private static Type RenamedType(string name)
        {
            var renamed = LazyInitializer.EnsureInitialized(ref renamedTypes, () =>
            {
                var all = new Dictionary<string, Type>();
                foreach (Type type in typeof(Persistence).Assembly.GetTypes())
                    if (ModelType(type) && type.GetCustomAttribute<SavedAsBeforeAttribute>(false) is { } before)
                        foreach (string old in before.Names) all[old] = type;
                return all;
            });
            return renamed.TryGetValue(name, out Type type) ? type : null;
        }

        /// <summary>
        /// The first form (model 1), which named each field by the runtime's name of it (an
        /// auto-property's by its compiler's field, a framework class's by its private fields) and
        /// stated no shapes: the shapes of its fields, by type and name as it wrote them, from the
        /// list of the fields that the versions which wrote it saved (forms/model-1.txt), read on
        /// the first load of such a form.
        /// </summary>
        private static class FirstForm
        {
            private static Dictionary<(string Type, string Field), string> shapes;

            private static Dictionary<(string, string), string> Shapes => LazyInitializer.EnsureInitialized(ref shapes, () =>
            {
                var all = new Dictionary<(string, string), string>();
                using Stream list = typeof(Persistence).Assembly.GetManifestResourceStream("model-1.txt");
                using var reader = new StreamReader(list, Encoding.UTF8);
                for (string line; (line = reader.ReadLine()) != null;)
                {
                    if (line.Length == 0 || line[0] == '#') continue;
                    string[] parts = line.Split('\t');
                    if (parts.Length >= 3 && parts[1] != "-") all[(parts[0], parts[1])] = parts[2];
                }
                return all;
            });

            /// <summary>The shape of a field of the type as the first form named it, or null where
            /// the list has none.</summary>
            internal static Shape ShapeOf(Type type, string field)
            {
                Type definition = Definition(type);
                return Shapes.TryGetValue((definition.FullName, field), out string text)
                    ? Shape.Parse(text, type.IsGenericType ? type.GetGenericArguments() : null) : null;
            }

            /// <summary>This version's name of a field as the first form named it.</summary>
            internal static string Renamed(string field)
            {
                int dot = field.IndexOf('.');
                if (dot < 0) return field;
                string declaring = field.Substring(0, dot), name = field.Substring(dot + 1);
                switch (declaring)
                {
                    case "Collection`1" when name == "items": return CollectionItems;
                    case "ReadOnlyCollection`1" when name == "list": return ReadOnlyCollectionItems;
                }
                return declaring + "." + Unmangled(name);
            }
        }
    }
}
