using System.Collections.Generic;
using System.Linq;
using System.Text;
using Microsoft.CodeAnalysis;
using Microsoft.CodeAnalysis.CSharp;
using Microsoft.CodeAnalysis.CSharp.Syntax;

namespace Zelkor.Zeduva.SavedForms
{
    /// <summary>
    /// Writes the write of the fields that a saved form holds of the objects of each model type (each
    /// class and struct of the model's namespaces that a save keeps), as a save writes them field by
    /// field: a scalar of the output's own kinds straight to the output, any other value through the
    /// writer's field write. A type that declares saved fields gets a method that writes them and
    /// then its base classes'; a framework base class's fields (a list's, a collection's) and the
    /// framework structs that a saved form names are written from what the build knows of them. A
    /// save finds a type's write by its name (FieldWrites.Of) and checks the fields it names against
    /// its form's. Where the build cannot write a type (one that declares saved fields and is not
    /// partial, a field it cannot read, a framework base class whose fields it does not know) the
    /// build fails, naming the type and why: a save has no other way to write it.
    /// </summary>
    [Generator(LanguageNames.CSharp)]
    public sealed class FieldWritesGenerator : IIncrementalGenerator
    {
        private const string Persistence = "global::Zelkor.Zeduva.Persistence";
        private const string Accessor = "global::System.Runtime.CompilerServices.UnsafeAccessor";
        private const string AccessorKind = "global::System.Runtime.CompilerServices.UnsafeAccessorKind";
        private const string WriteType = "global::System.Action<" + Persistence + ".Writer, " + Persistence + ".Form, object, int, bool>";

        public void Initialize(IncrementalGeneratorInitializationContext context)
        {
            var lists = context.AdditionalTextsProvider
                .Where(file => SavedLists.VersionOf(file.Path) > 0)
                .Select((file, cancel) => (SavedLists.VersionOf(file.Path), file.GetText(cancel)?.ToString() ?? ""))
                .Collect();
            var digests = context.AdditionalTextsProvider
                .Where(file => System.IO.Path.GetFileName(file.Path) == SavedLists.DigestsFile)
                .Select((file, cancel) => file.GetText(cancel)?.ToString() ?? "")
                .Collect();
            var history = context.AdditionalTextsProvider
                .Where(file => System.IO.Path.GetFileName(file.Path) == SavedLists.HistoryFile)
                .Select((file, cancel) => file.GetText(cancel)?.ToString() ?? "")
                .Collect();
            context.RegisterSourceOutput(context.CompilationProvider.Combine(lists).Combine(digests).Combine(history),
                                         (output, all) => Write(output, all.Left.Left.Left, all.Left.Left.Right, all.Left.Right.FirstOrDefault(),
                                                                all.Right.FirstOrDefault()));
        }

        private static void Write(SourceProductionContext output, Compilation compilation,
                                  System.Collections.Immutable.ImmutableArray<(int Version, string Text)> lists, string digests,
                                  string history)
        {
            // Only the assembly of the model has its saved forms.
            if (compilation.GetTypeByMetadataName("Zelkor.Zeduva.Persistence") is not { } persistence ||
                !SymbolEqualityComparer.Default.Equals(persistence.ContainingAssembly, compilation.Assembly))
                return;
            var plan = new Plan(compilation);
            foreach (INamedTypeSymbol type in ModelTypes(compilation.Assembly.GlobalNamespace)
                         .OrderBy(type => MetadataName(type), System.StringComparer.Ordinal))
                plan.Take(type);
            foreach (Diagnostic error in plan.Errors) output.ReportDiagnostic(error);
            int version = SavedLists.Check(output, compilation, plan, lists, digests, history);
            PartStores.Check(output, compilation, ModelTypes(compilation.Assembly.GlobalNamespace));

            var code = new StringBuilder();
            code.Append("// Written by the build: the write of each model type's saved fields.\n")
                .Append("#pragma warning disable CS0612, CS0618 // fields of types marked obsolete are saved too\n");
            foreach (INamedTypeSymbol type in plan.Methods) Method(code, type, plan);
            if (compilation.GetTypeByMetadataName("Zelkor.Zeduva.IReached") != null)
            {
                var reached = ReachedTypes.Plan(ModelTypes(compilation.Assembly.GlobalNamespace));
                var roots = new HashSet<INamedTypeSymbol>(reached.Where(counted => counted.Root).Select(counted => counted.Type),
                                                          SymbolEqualityComparer.Default);
                var few = new Few(reached);
                foreach (ReachedTypes.Counted counted in reached.OrderBy(counted => MetadataName(counted.Type), System.StringComparer.Ordinal))
                    Counted(code, counted, roots, few);
            }
            if (compilation.GetTypeByMetadataName("Zelkor.Zeduva.ChartText") is { } chartText)
            {
                // The names of the types whose objects the walk of a chart's text goes into (see ChartTextHolders).
                int depth = Open(code, chartText);
                Search(code, ChartTextHolders.Names(compilation, plan));
                Close(code, depth);
            }
            Registry(code, plan, version);
            output.AddSource("FieldWrites.g.cs", code.ToString());
        }

        /// <summary>The classes and structs of the model's namespaces, nested ones included.</summary>
        internal static IEnumerable<INamedTypeSymbol> ModelTypes(INamespaceSymbol space)
        {
            foreach (INamespaceSymbol inner in space.GetNamespaceMembers())
                foreach (INamedTypeSymbol type in ModelTypes(inner))
                    yield return type;
            string name = space.ToDisplayString();
            if (name != "Zelkor.Zeduva" && !name.StartsWith("Zelkor.Zeduva.", System.StringComparison.Ordinal)) yield break;
            foreach (INamedTypeSymbol type in space.GetTypeMembers())
                foreach (INamedTypeSymbol nested in AndNested(type))
                    yield return nested;
        }

        private static IEnumerable<INamedTypeSymbol> AndNested(INamedTypeSymbol type)
        {
            yield return type;
            foreach (INamedTypeSymbol nested in type.GetTypeMembers())
                foreach (INamedTypeSymbol inner in AndNested(nested))
                    yield return inner;
        }

        /// <summary>The method of a type that declares saved fields, or that holds an entry the
        /// registry binds: it writes the fields it declares, from the form's field `at`, and then
        /// its base classes'. An auto-property that a class may override is read through the
        /// property unless the object's class, or one between, overrides it (`overriding`, which
        /// the registry tells with the write): the accessor of its field is then compiled at run
        /// time, only for the objects of such a class.</summary>
        private static void Method(StringBuilder code, INamedTypeSymbol type, Plan plan)
        {
            int depth = Open(code, type);
            string self = Display(type);
            Own own = plan.OwnOf(type);
            string parameter = type.IsValueType ? "ref value" : "value";
            for (int i = 0; i < own.Fields.Count; i++)
            {
                SavedField field = own.Fields[i];
                if (!field.ByAccessor) continue;
                code.Append("    [").Append(Accessor).Append('(').Append(AccessorKind).Append(".Field, Name = \"").Append(field.Name).Append("\")]\n")
                    .Append("    private static extern ref ").Append(Display(field.Type)).Append(" SavedFieldAt").Append(i)
                    .Append('(').Append(type.IsValueType ? "ref " : "").Append(self).Append(" value);\n");
            }
            bool hides = Bases(type).Any(plan.HasMethod);
            code.Append("    internal static ").Append(hides ? "new " : "").Append("void WriteDeclaredSavedFields(").Append(Parameters)
                .Append(")\n    {\n")
                .Append("        var value = (").Append(self).Append(")written;\n");
            var reads = own.Fields.Select((field, i) => (field, !field.ByAccessor ? "value." + field.Read
                : field.Read != null ? "(overriding ? SavedFieldAt" + i + "(" + parameter + ") : value." + field.Read + ")"
                : "SavedFieldAt" + i + "(" + parameter + ")"));
            int index = 0;
            foreach (var (field, read) in reads) Written(code, field, read, "at + " + index++);
            Rest(code, plan, type, "at + " + own.Fields.Count, true);
            code.Append("    }\n");
            Close(code, depth);
        }

        /// <summary>The parameters of a write: the writer, the form, the object (or boxed struct),
        /// the form's field that the write begins at, and whether the object's class overrides an
        /// auto-property whose field it reads.</summary>
        private const string Parameters =
            Persistence + ".Writer writer, " + Persistence + ".Form form, object written, int at, bool overriding";

        /// <summary>The write of one field of the form's field `index`, read by `read`.</summary>
        private static void Written(StringBuilder code, SavedField field, string read, string index, string indent = "        ")
        {
            string write = field.Direct is { } cast
                ? "writer.Output.Write((" + cast + ")" + read + ");"
                : "writer.Field(form, " + index + ", " + read + ");";
            code.Append(indent).Append(field.Drawn ? "if (!writer.Printing) " : "").Append(write).Append('\n');
        }

        /// <summary>What follows the fields a type declares (its object given as `value`): its
        /// nearest base class's that declares some, through that class's method, or the fields of
        /// the framework class it derives from (`inside` the type, through the framework's protected
        /// member that returns them where it has one and no class between hides it).</summary>
        private static void Rest(StringBuilder code, Plan plan, INamedTypeSymbol type, string at, bool inside, string indent = "        ")
        {
            var (next, framework) = plan.Next(type);
            if (framework?.Name == "System.Collections.Generic.List`1")
            {
                code.Append(indent).Append("writer.ListItems(form, value);\n");
            }
            else if (framework != null)
            {
                bool member = inside && framework.Inside != null &&
                              !new[] { type }.Concat(Bases(type)).TakeWhile(level => !SymbolEqualityComparer.Default.Equals(level, next))
                                  .Any(level => !level.GetMembers(framework.Inside).IsEmpty);
                int index = 0;
                foreach (SavedField field in framework.Fields(next))
                    Written(code, field, member ? "value." + framework.Inside : string.Format(field.Read, "value", framework.Arguments(next)),
                            at + " + " + index++, indent);
            }
            else if (next != null)
            {
                code.Append(indent).Append(Display(next)).Append(".WriteDeclaredSavedFields(writer, form, written, ").Append(at)
                    .Append(", overriding);\n");
            }
        }

        private static void Registry(StringBuilder code, Plan plan, int version)
        {
            // The types are found by their names in one text of bytes, not by a switch over the names
            // (whose every text a first lookup would bind), and each type's entry is a method of its
            // own, bound when first called; a write is the method of the type, or of the base class
            // that writes all it holds, where the registry can name it.
            var entries = plan.Entries.OrderBy(entry => entry.Name, System.StringComparer.Ordinal).ToList();
            code.Append("namespace Zelkor.Zeduva\n{\n")
                .Append("    internal static class FieldWrites\n    {\n")
                .Append("        /// <summary>The version of the form, which the list of saved fields gives.</summary>\n")
                .Append("        internal const int FormVersion = ").Append(version).Append(";\n\n")
                .Append("        /// <summary>The build's write of the saved fields of an object or boxed struct of the\n")
                .Append("        /// type, with the fields it writes (\"Type.field,...\", the type's own first, then its\n")
                .Append("        /// base classes') and whether the type overrides an auto-property whose field it reads\n")
                .Append("        /// (which the write is to be told); null for a type it wrote none of.</summary>\n")
                .Append("        internal static ").Append(WriteType).Append(" Of(global::System.Type type, out string fields, out bool overriding)\n        {\n")
                .Append("            int n = Find(type.IsConstructedGenericType ? type.GetGenericTypeDefinition().FullName : type.FullName);\n")
                .Append("            overriding = false;\n")
                .Append("            switch (n)\n            {\n");
            var written = new StringBuilder();
            var writes = new StringBuilder();
            for (int n = 0; n < entries.Count; n++)
            {
                Entry entry = entries[n];
                code.Append("                case ").Append(n).Append(":\n")
                    .Append("                    ").Append(entry.Overriding ? "overriding = true;\n                    " : "")
                    .Append("return Entry").Append(n).Append("(type, out fields);\n");
                written.Append("        private static ").Append(WriteType).Append(" Entry").Append(n).Append("(global::System.Type type, out string fields)\n        {\n")
                    .Append("            fields = \"").Append(entry.Fields).Append("\";\n")
                    .Append("            return ");
                switch (entry.Bound)
                {
                    case Binding.Empty:
                        written.Append("Nothing");
                        break;
                    case Binding.OnType:
                        written.Append("OnType(type)");
                        break;
                    case Binding.Framework:
                        written.Append(entry.Framework.Generic ? "Generic(type, nameof(" : "").Append(entry.Framework.Write)
                            .Append(entry.Framework.Generic ? "))" : "");
                        break;
                    default:
                        if (plan.Holder(entry.Type) is { } holder)
                        {
                            written.Append(Display(holder)).Append(".WriteDeclaredSavedFields");
                            break;
                        }
                        // A class that declares no fields over a framework class's: written here.
                        string method = "Write" + n;
                        written.Append(method);
                        writes.Append("        private static void ").Append(method).Append('(').Append(Parameters).Append(")\n        {\n")
                            .Append("            var value = (").Append(Display(entry.Type)).Append(")written;\n");
                        Rest(writes, plan, entry.Type, "at", false, "            ");
                        writes.Append("        }\n");
                        break;
                }
                written.Append(";\n        }\n");
            }
            code.Append("                default:\n                    fields = null;\n                    return null;\n")
                .Append("            }\n        }\n\n");
            Search(code, entries.Select(entry => entry.Name).ToList());
            code.Append("        private static readonly ").Append(WriteType).Append(" Nothing = static (writer, form, written, at, overriding) => { };\n\n")
                .Append("        /// <summary>The write of a type the registry cannot name, bound on the type itself.</summary>\n")
                .Append("        private static ").Append(WriteType).Append(" OnType(global::System.Type type) =>\n")
                .Append("            type.GetMethod(\"WriteDeclaredSavedFields\", global::System.Reflection.BindingFlags.Static |\n")
                .Append("                           global::System.Reflection.BindingFlags.NonPublic | global::System.Reflection.BindingFlags.DeclaredOnly)\n")
                .Append("                .CreateDelegate<").Append(WriteType).Append(">();\n\n")
                .Append("        /// <summary>The write of a generic framework type, made for the type's arguments.</summary>\n")
                .Append("        private static ").Append(WriteType).Append(" Generic(global::System.Type type, string write) =>\n")
                .Append("            typeof(FieldWrites).GetMethod(write, global::System.Reflection.BindingFlags.Static | global::System.Reflection.BindingFlags.NonPublic)\n")
                .Append("                .MakeGenericMethod(type.GetGenericArguments()).CreateDelegate<").Append(WriteType).Append(">();\n\n");
            code.Append(written).Append(writes);
            foreach (Framework framework in Framework.Structs.Where(framework => plan.Entries.Any(entry => entry.Framework == framework)))
                code.Append(framework.Code);
            code.Append("    }\n\n");
            code.Append(Framework.Accessors);
            code.Append("}\n");
        }

        /// <summary>The search of a type's number among the names (in their ordinal order), as
        /// members of the class being written: the names in one text of bytes, where each begins,
        /// and Find, a search in halves that calls nothing.</summary>
        internal static void Search(StringBuilder code, List<string> names)
        {
            code.Append("        /// <summary>The types' names, in their ordinal order, each ended by a line feed.</summary>\n")
                .Append("        private static global::System.ReadOnlySpan<byte> Names => \"").Append(string.Concat(names.Select(name => name + "\\n"))).Append("\"u8;\n\n")
                .Append("        /// <summary>Where each name begins in Names, and where the last ends: four bytes each,\n")
                .Append("        /// the low first.</summary>\n")
                .Append("        private static global::System.ReadOnlySpan<byte> Starts => new byte[] { ")
                .Append(string.Join(", ", Starts(names).SelectMany(start => new[] { start & 0xff, (start >> 8) & 0xff, (start >> 16) & 0xff, start >> 24 })))
                .Append(" };\n\n")
                .Append("        private static int Start(global::System.ReadOnlySpan<byte> starts, int n) =>\n")
                .Append("            starts[4 * n] | starts[4 * n + 1] << 8 | starts[4 * n + 2] << 16 | starts[4 * n + 3] << 24;\n\n")
                .Append("        /// <summary>The number of the type of that name among the names, or -1: a search in\n")
                .Append("        /// halves, which calls nothing (each method a process calls first costs it its binding).</summary>\n")
                .Append("        private static int Find(string name)\n        {\n")
                .Append("            if (name == null) return -1;\n")
                .Append("            global::System.ReadOnlySpan<byte> names = Names, starts = Starts;\n")
                .Append("            for (int low = 0, high = ").Append(names.Count - 1).Append("; low <= high;)\n            {\n")
                .Append("                int middle = (low + high) >>> 1, at = Start(starts, middle), length = Start(starts, middle + 1) - at - 1, order = 0;\n")
                .Append("                for (int i = 0; order == 0 && i < length && i < name.Length; i++) order = names[at + i] - name[i];\n")
                .Append("                if (order == 0) order = length - name.Length;\n")
                .Append("                if (order == 0) return middle;\n")
                .Append("                if (order < 0) low = middle + 1;\n")
                .Append("                else high = middle - 1;\n")
                .Append("            }\n            return -1;\n        }\n\n");
        }

        /// <summary>Where each name begins in the names (each ended by a line feed), and where the
        /// last ends.</summary>
        private static IEnumerable<int> Starts(List<string> names)
        {
            int at = 0;
            yield return at;
            foreach (string name in names) yield return at += name.Length + 1;
        }

        /// <summary>Opens the type's namespace and a partial declaration of it and of each type it is
        /// nested in; how many to close.</summary>
        private static int Open(StringBuilder code, INamedTypeSymbol type)
        {
            var outer = new List<INamedTypeSymbol>();
            for (INamedTypeSymbol at = type; at != null; at = at.ContainingType) outer.Insert(0, at);
            code.Append("namespace ").Append(type.ContainingNamespace.ToDisplayString()).Append("\n{\n");
            foreach (INamedTypeSymbol at in outer)
            {
                code.Append("partial ").Append(at.IsRecord ? "record " : "").Append(at.TypeKind == TypeKind.Struct ? "struct " : "class ").Append(at.Name);
                if (at.TypeParameters.Length > 0) code.Append('<').Append(string.Join(", ", at.TypeParameters.Select(p => p.Name))).Append('>');
                code.Append("\n{\n");
            }
            return outer.Count + 1;
        }

        /// <summary>What a class that keeps a count of the holders that reach its objects in a deck
        /// (the model's IReached, see ReachedTypes) gets: a root the count, which its derived classes
        /// share; each the walk of its places that count, after its base's.</summary>
        private static void Counted(StringBuilder code, ReachedTypes.Counted counted, HashSet<INamedTypeSymbol> roots, Few few)
        {
            INamedTypeSymbol type = counted.Type;
            if (!counted.Root && counted.Own.Count == 0) return;
            int depth = Open(code, type);
            string self = Display(type);
            // A class that holds a list of the framework's is marked: a change called on it is taken
            // as touching the list.
            string listing = counted.Own.Any(place => place.Listed && !place.Told) ? "global::Zelkor.Zeduva.Reach.IListing" : null;
            if (counted.Root)
            {
                // (The interfaces on the innermost declaration, which Open left open.)
                code.Length -= 3;
                code.Append(" : global::Zelkor.Zeduva.IReached").Append(listing == null ? "" : ", " + listing).Append("\n{\n")
                    .Append("    [global::System.NonSerialized] private int reachedInDeck;\n")
                    .Append("    ref int global::Zelkor.Zeduva.IReached.Reached => ref reachedInDeck;\n")
                    .Append("    void global::Zelkor.Zeduva.IReached.Places(ref global::Zelkor.Zeduva.Reach.Places places) => ReachedVisit(ref places);\n")
                    .Append("    internal void ReachedVisit(ref global::Zelkor.Zeduva.Reach.Places places)\n    {\n")
                    .Append("        if (places.Counted(ref reachedInDeck, this)) ReachedPlaces(ref places);\n    }\n");
                // (A collection of the model reads its own count, as it counts what enters it.)
                if (Bases(type).FirstOrDefault(at => at.OriginalDefinition.ToDisplayString() == "Zelkor.Zeduva.CountedCollection<T>") is { } collection)
                {
                    code.Append("    private protected override bool InDeck => reachedInDeck > 0;\n");
                    // (And an item of the few classes its items can be of is walked into at once.)
                    ITypeSymbol items = collection.TypeArguments[0];
                    if (few.Of(items) is { } of && !ReachedTypes.IsClip(of.Root))
                        code.Append("    private protected override void Counts(").Append(Display(items)).Append(" item, int by)\n    {\n")
                            .Append("        if (item == null || !(").Append(OfClass("item", of)).Append(")) { base.Counts(item, by); return; }\n")
                            .Append("        var places = new global::Zelkor.Zeduva.Reach.Places { By = by };\n")
                            .Append("        global::System.Runtime.CompilerServices.Unsafe.As<").Append(Display(of.Root)).Append(">(item).ReachedVisit(ref places);\n")
                            .Append("        places.Done();\n    }\n");
                }
            }
            else if (listing != null)
            {
                code.Length -= 3;
                code.Append(" : ").Append(listing).Append("\n{\n");
            }
            for (int i = 0; i < counted.Own.Count; i++)
            {
                IFieldSymbol field = counted.Own[i].Field;
                if (field == null || Direct(field, type) != null) continue;
                code.Append("    [").Append(Accessor).Append('(').Append(AccessorKind).Append(".Field, Name = \"").Append(field.Name).Append("\")]\n")
                    .Append("    private static extern ref ").Append(Display(field.Type)).Append(" ReachedFieldAt").Append(i)
                    .Append('(').Append(Display(field.ContainingType)).Append(" value);\n");
            }
            for (int i = 0; i < counted.Own.Count; i++)
                if (counted.Own[i].Listed && !counted.Own[i].Told) code.Append("    [global::System.NonSerialized] private object[] reachedList").Append(i).Append(";\n");
            string modifier = counted.Root ? (type.IsSealed ? "private" : "private protected virtual") : "private protected override";
            code.Append("    ").Append(modifier).Append(" void ReachedPlaces(ref global::Zelkor.Zeduva.Reach.Places places)\n    {\n");
            if (!counted.Root) code.Append("        base.ReachedPlaces(ref places);\n");
            for (int i = 0; i < counted.Own.Count; i++)
            {
                ReachedTypes.Place place = counted.Own[i];
                if (place.Listed)
                {
                    // (A list whose routes count what enters and leaves it is walked as a collection's;
                    // of another, what it counted is kept beside it.)
                    string list = place.Field == null ? "this" : Read(place.Field, type, i);
                    if (place.Told) Items(code, list, place.Items, few);
                    else code.Append("        places.List(").Append(list).Append(", ref reachedList").Append(i).Append(");\n");
                }
                else if (place.Field == null) Items(code, "Items", place.Items, few);
                else if (!place.Clip && Visited(place.Field.Type, roots))
                {
                    // (A class that keeps a count is walked into at once, by a call of its own, not
                    // through the interface.)
                    code.Append("        { var held = ").Append(Read(place.Field, type, i)).Append("; if (held != null) { if (places.Descend()) { ")
                        .Append("held.ReachedVisit(ref places); places.Ascend(); } else places.Part(held); } }\n");
                }
                else if (!place.Clip && few.Of(place.Field.Type) is { } one)
                    code.Append("        { var held = ").Append(Read(place.Field, type, i)).Append("; if (held != null) ").Append(Visit("held", one)).Append(" }\n");
                else code.Append("        places.").Append(place.Clip ? "Clip" : "Part").Append('(').Append(Read(place.Field, type, i)).Append(");\n");
            }
            code.Append("    }\n");
            Close(code, depth);
        }

        /// <summary>The walk of the items of a collection or a list, declared as `items`.</summary>
        private static void Items(StringBuilder code, string list, ITypeSymbol items, Few few)
        {
            if (few.Of(items) is not { } one)
            {
                code.Append("        places.Items(").Append(list).Append(");\n");
                return;
            }
            string declared = Display(items);
            code.Append("        {\n            var items = ").Append(list).Append(";\n")
                .Append("            global::System.ReadOnlySpan<").Append(declared).Append("> span = (object)items is global::System.Collections.Generic.List<").Append(declared)
                .Append("> list ? global::System.Runtime.InteropServices.CollectionsMarshal.AsSpan(list) : (object)items as ").Append(declared).Append("[];\n")
                .Append("            if (span.IsEmpty && items != null) places.Items(items);\n")
                .Append("            foreach (var held in span) { if (held != null) ").Append(Visit("held", one)).Append(" }\n        }\n");
        }

        /// <summary>A visit of an object that a place holds, not null: at once, by a call of its own,
        /// where it is of one of the few classes (see <see cref="Few"/>), else through the interface.</summary>
        private static string Visit(string held, Few.Classes of) =>
            "{ if (" + OfClass(held, of) + ") { if (places.Descend()) { global::System.Runtime.CompilerServices.Unsafe.As<" + Display(of.Root) + ">(" + held +
                   ").ReachedVisit(ref places); places.Ascend(); } else places.Part(" + held + "); } else places.Part(" + held + "); }";

        /// <summary>The test that the object (not null) is of exactly one of the few classes.</summary>
        private static string OfClass(string held, Few.Classes of) =>
            string.Join(" || ", of.All.Select(one => held + ".GetType() == typeof(" + Display(one) + ")"));

        /// <summary>For a place declared as an interface or a base class: the classes, not abstract nor
        /// generic, of those that keep a count, whose objects the place can hold, where they are few and
        /// share the class that keeps their count. The walk checks an object's exact class against them
        /// and calls into it at once (an object of any other class goes through the interface).</summary>
        private sealed class Few
        {
            private const int Most = 3;

            internal sealed class Classes
            {
                internal INamedTypeSymbol Root;
                internal List<INamedTypeSymbol> All;
            }

            private readonly List<INamedTypeSymbol> classes;
            private readonly HashSet<INamedTypeSymbol> roots;
            private readonly Dictionary<ITypeSymbol, Classes> found = new Dictionary<ITypeSymbol, Classes>(SymbolEqualityComparer.Default);

            internal Few(List<ReachedTypes.Counted> reached)
            {
                classes = reached.Select(counted => counted.Type).Where(type => !type.IsAbstract && !type.IsGenericType).ToList();
                roots = new HashSet<INamedTypeSymbol>(reached.Where(counted => counted.Root).Select(counted => counted.Type), SymbolEqualityComparer.Default);
            }

            internal Classes Of(ITypeSymbol declared)
            {
                if (declared is not INamedTypeSymbol) return null;
                if (found.TryGetValue(declared, out var known)) return known;
                var of = classes.Where(type => Assignable(type, declared)).Take(Most + 1).ToList();
                var rooted = of.Select(RootOf).Distinct<INamedTypeSymbol>(SymbolEqualityComparer.Default).ToList();
                return found[declared] = of.Count is > 0 and <= Most && rooted.Count == 1 && rooted[0] != null
                    ? new Classes { Root = rooted[0], All = of }
                    : null;
            }

            private INamedTypeSymbol RootOf(INamedTypeSymbol type)
            {
                for (INamedTypeSymbol at = type; at != null; at = at.BaseType)
                    if (roots.Contains(at)) return at;
                return null;
            }

            private static bool Assignable(INamedTypeSymbol type, ITypeSymbol declared)
            {
                for (INamedTypeSymbol at = type; at != null; at = at.BaseType)
                    if (SymbolEqualityComparer.Default.Equals(at, declared)) return true;
                return type.AllInterfaces.Any(face => SymbolEqualityComparer.Default.Equals(face, declared));
            }
        }

        /// <summary>Whether a field of the declared type holds objects of a class that keeps a count
        /// (it or a base of it is such a root), which the walk calls into without the interface.</summary>
        private static bool Visited(ITypeSymbol declared, HashSet<INamedTypeSymbol> roots)
        {
            if (declared is not INamedTypeSymbol { TypeKind: TypeKind.Class } type) return false;
            for (INamedTypeSymbol at = type; at != null; at = at.BaseType)
                if (roots.Contains(at.OriginalDefinition)) return true;
            return false;
        }

        /// <summary>How the walk of a class's places reads a field: by its name where the class
        /// declares it and names it, else through an accessor of the field.</summary>
        private static string Read(IFieldSymbol field, INamedTypeSymbol type, int index) =>
            Direct(field, type) is { } name ? "this." + name : "ReachedFieldAt" + index + "(this)";

        private static string Direct(IFieldSymbol field, INamedTypeSymbol type) =>
            SymbolEqualityComparer.Default.Equals(field.ContainingType.OriginalDefinition, type.OriginalDefinition) && !field.IsImplicitlyDeclared
                ? (SyntaxFacts.GetKeywordKind(field.Name) != SyntaxKind.None ? "@" + field.Name : field.Name)
                : null;

        private static void Close(StringBuilder code, int depth)
        {
            for (int i = 0; i < depth; i++) code.Append("}\n");
        }

        private static string Display(ITypeSymbol type) => type.ToDisplayString(SymbolDisplayFormat.FullyQualifiedFormat);

        /// <summary>The runtime's name of the type (its Type.FullName, a generic type's definition's):
        /// nested types after a '+'.</summary>
        internal static string MetadataName(INamedTypeSymbol type) =>
            type.ContainingType != null ? MetadataName(type.ContainingType) + "+" + type.MetadataName
            : type.ContainingNamespace.IsGlobalNamespace ? type.MetadataName
            : type.ContainingNamespace.ToDisplayString() + "." + type.MetadataName;

        /// <summary>A class's base classes below object; none for a struct.</summary>
        internal static IEnumerable<INamedTypeSymbol> Bases(INamedTypeSymbol type)
        {
            if (type.TypeKind != TypeKind.Class) yield break;
            for (INamedTypeSymbol at = type.BaseType; at != null && at.SpecialType != SpecialType.System_Object; at = at.BaseType)
                yield return at;
        }

        internal static bool IsPartial(INamedTypeSymbol type) =>
            type.DeclaringSyntaxReferences.Length > 0 &&
            type.DeclaringSyntaxReferences.All(reference => reference.GetSyntax() is TypeDeclarationSyntax declaration &&
                                                            declaration.Modifiers.Any(SyntaxKind.PartialKeyword));

        private static readonly DiagnosticDescriptor NotPartial = Error("ZKSF001",
            "{0} declares fields that a saved form{1} holds but is not partial, so the build cannot write them: make it partial");
        private static readonly DiagnosticDescriptor OuterNotPartial = Error("ZKSF002",
            "{0} is not partial, so the build cannot write the saved fields of {1}, which is nested in it: make it partial");
        private static readonly DiagnosticDescriptor UnknownBase = Error("ZKSF003",
            "{0} derives from {1}, a framework class whose fields the build does not know, so it cannot write the saved fields of a {0}");
        private static readonly DiagnosticDescriptor NotWritable = Error("ZKSF004",
            "The build cannot write the saved fields of {0}: {1}");

        private static DiagnosticDescriptor Error(string id, string message) =>
            new DiagnosticDescriptor(id, "A model type's saved fields cannot be written by the build", message, "SavedForms",
                                     DiagnosticSeverity.Error, true);

        /// <summary>How a save binds a type's write: one the registry names, none to write, the
        /// type's own entry (bound by reflection on the type), or a framework type's.</summary>
        internal enum Binding { ByName, Empty, OnType, Framework }

        internal sealed class Entry
        {
            internal INamedTypeSymbol Type;
            internal string Name, Fields;
            internal Binding Bound;
            /// <summary>Whether the type, or a class between it and the one that declares it,
            /// overrides an auto-property whose field the write reads.</summary>
            internal bool Overriding;
            internal Framework Framework;
            /// <summary>A model type's saved fields, its own first.</summary>
            internal List<SavedField> Chain;
        }

        /// <summary>A field that a saved form holds: its declaring type's and its own name as the
        /// runtime has them, how C# reads it of an object of that type, and its type.</summary>
        internal sealed class SavedField
        {
            /// <summary>Also the name a form gives it (after its type's: an auto-property's field by
            /// the property's name), its shape as the list of saved fields states it, and for a
            /// reference or the items of a list of them (shape "r" or "*r") the type it is declared
            /// as, or its items are (null for a shape that says its type).</summary>
            internal string Saved, Shape, Declared;
            internal string TypeName, Name, Read;
            internal ITypeSymbol Type;
            internal bool Drawn;
            /// <summary>Read through an accessor of the field itself (an auto-property's field that
            /// the property does not read as it is stored, or may not: where Read is given too, the
            /// property reads it for a class that does not override it).</summary>
            internal bool ByAccessor;
            internal IPropertySymbol Overridable;
            /// <summary>The type that the output's write of the field takes, or null for one written
            /// through the writer's field write.</summary>
            internal string Direct;
        }

        /// <summary>The saved fields a type declares, in their order (with how each is read), or
        /// why the build cannot write them.</summary>
        internal sealed class Own
        {
            internal readonly List<SavedField> Fields = new List<SavedField>();
            internal string Fault;
        }

        /// <summary>A framework type whose fields a saved form holds: a base class of model
        /// collections, or a struct that the saved form names. Its fields are those of the
        /// runtime the assemblies are built for (the build cannot see them: a save checks them
        /// against the form's); each is read by a public member that returns it, or by an accessor
        /// of the field.</summary>
        internal sealed class Framework
        {
            internal string Name;
            /// <summary>Its saved fields: the name a form gives each (after the short name), the type of
            /// the output's write of a scalar (or null), how a derived class reads it, and its shape
            /// as the list of saved fields states it (a type argument's as "T" and its number).</summary>
            internal (string Name, string Type, string Read, string Shape)[] Layout;
            /// <summary>For a struct: the name of its write in the registry, whether that is generic
            /// (made for the type's arguments), and its code.</summary>
            internal string Write, Code;
            internal bool Generic;
            /// <summary>For a base class of one field: the protected member that returns it, which a
            /// derived class reads it by, and the type that field is declared as (for a list's items,
            /// theirs), a format of the type's argument.</summary>
            internal string Inside, Declared;

            /// <summary>The name a form gives the type in its fields' names.</summary>
            internal string Short
            {
                get => shortName ?? Name.Substring(Name.LastIndexOf('.') + 1);
                set => shortName = value;
            }

            private string shortName;

            /// <summary>The fields, of the framework type given (constructed), as the write of a
            /// derived class reads them: Read is a format of the object and the type arguments.</summary>
            internal IEnumerable<SavedField> Fields(INamedTypeSymbol at) =>
                Layout.Select(field =>
                {
                    string shape = field.Shape.Contains("{0}") || field.Shape.StartsWith("T") ? Shapes.Argument(field.Shape, at) : field.Shape;
                    return new SavedField
                    {
                        TypeName = Short, Name = field.Name, Saved = field.Name, Read = field.Read, Direct = field.Type, Shape = shape,
                        Declared = Declared != null && shape is "r" or "*r" ? string.Format(Declared, Shapes.Declared(at.TypeArguments[0])) : null,
                    };
                });

            internal string Arguments(INamedTypeSymbol at) => string.Join(", ", at.TypeArguments.Select(Display));

            private const string Fields0 = "global::Zelkor.Zeduva.SavedFrameworkFields<{1}>.";

            internal static readonly Framework[] Bases =
            {
                // A list's items, written in the place of its own fields (Writer.ListItems).
                new Framework
                {
                    Name = "System.Collections.Generic.List`1", Short = "List", Declared = "{0}",
                    Layout = new[] { ("Items", (string)null, "", "*{0}") },
                },
                new Framework
                {
                    Name = "System.Collections.ObjectModel.Collection`1", Inside = "Items", Short = "Collection",
                    Declared = "System.Collections.Generic.IList<{0}>",
                    Layout = new[] { ("Items", (string)null, Fields0 + "CollectionItems({0})", "r") },
                },
                new Framework
                {
                    Name = "System.Collections.ObjectModel.ReadOnlyCollection`1", Inside = "Items", Short = "ReadOnlyCollection",
                    Declared = "System.Collections.Generic.IList<{0}>",
                    Layout = new[] { ("Items", (string)null, Fields0 + "ReadOnlyCollectionList({0})", "r") },
                },
                // Framework classes with no instance fields.
                new Framework { Name = "System.EventArgs", Layout = new (string, string, string, string)[0] },
                new Framework { Name = "System.Attribute", Layout = new (string, string, string, string)[0] },
            };

            internal static readonly Framework[] Structs =
            {
                OfScalars("System.Drawing.Point", "int", "x", "X", "y", "Y"),
                OfScalars("System.Drawing.PointF", "float", "x", "X", "y", "Y"),
                OfScalars("System.Drawing.Size", "int", "width", "Width", "height", "Height"),
                OfScalars("System.Drawing.SizeF", "float", "width", "Width", "height", "Height"),
                OfScalars("System.Drawing.Rectangle", "int", "x", "X", "y", "Y", "width", "Width", "height", "Height"),
                OfScalars("System.Drawing.RectangleF", "float", "x", "X", "y", "Y", "width", "Width", "height", "Height"),
                new Framework
                {
                    Name = "System.Drawing.Color", Write = "WriteColor",
                    Layout = new[] { ("Known", "int", "", "i4"), ("Name", (string)null, "", "r"), ("Argb", "int", "", "i4"), ("HasArgb", "bool", "", "b") },
                    Code = "        private static void WriteColor(" + Parameters + ") =>\n" +
                           "            writer.Color((global::System.Drawing.Color)written);\n",
                },
                new Framework
                {
                    Name = "System.Collections.Generic.KeyValuePair`2", Write = "WriteKeyValuePair", Generic = true, Short = "KeyValuePair",
                    Layout = new[] { ("Key", (string)null, "", "T0"), ("Value", (string)null, "", "T1") },
                    Code = "        private static void WriteKeyValuePair<TKey, TValue>(" + Parameters + ")\n        {\n" +
                           "            var value = (global::System.Collections.Generic.KeyValuePair<TKey, TValue>)written;\n" +
                           "            writer.Field(form, 0, value.Key);\n            writer.Field(form, 1, value.Value);\n        }\n",
                },
            };

            /// <summary>A struct of scalar fields of one type, each read by its property.</summary>
            private static Framework OfScalars(string name, string type, params string[] fields)
            {
                string write = "Write" + name.Substring(name.LastIndexOf('.') + 1);
                var code = new StringBuilder();
                code.Append("        private static void ").Append(write).Append('(').Append(Parameters).Append(")\n        {\n")
                    .Append("            var value = (global::").Append(name).Append(")written;\n");
                var layout = new List<(string, string, string, string)>();
                for (int i = 0; i < fields.Length; i += 2)
                {
                    layout.Add((fields[i + 1], type, "", type == "int" ? "i4" : "f4"));
                    code.Append("            writer.Output.Write(value.").Append(fields[i + 1]).Append(");\n");
                }
                code.Append("        }\n");
                return new Framework { Name = name, Write = write, Layout = layout.ToArray(), Code = code.ToString() };
            }

            /// <summary>The accessors of the framework fields that no public member returns.</summary>
            internal const string Accessors =
                "    internal static class SavedFrameworkFields<T>\n    {\n" +
                "        [" + Accessor + "(" + AccessorKind + ".Field, Name = \"items\")]\n" +
                "        internal static extern ref global::System.Collections.Generic.IList<T> CollectionItems(global::System.Collections.ObjectModel.Collection<T> collection);\n" +
                "        [" + Accessor + "(" + AccessorKind + ".Field, Name = \"list\")]\n" +
                "        internal static extern ref global::System.Collections.Generic.IList<T> ReadOnlyCollectionList(global::System.Collections.ObjectModel.ReadOnlyCollection<T> collection);\n" +
                "    }\n";
        }

        /// <summary>Which types get a write, the fields each writes, and why the build cannot
        /// write the others that a save may meet. Which fields a saved form holds, and which types
        /// it keeps, follows Persistence (Saved, Make, Nameable).</summary>
        internal sealed class Plan
        {
            private readonly Compilation compilation;
            private readonly Dictionary<INamedTypeSymbol, Own> owns = new Dictionary<INamedTypeSymbol, Own>(SymbolEqualityComparer.Default);
            private readonly HashSet<INamedTypeSymbol> methods = new HashSet<INamedTypeSymbol>(SymbolEqualityComparer.Default);
            private readonly HashSet<string> told = new HashSet<string>();
            internal readonly List<Diagnostic> Errors = new List<Diagnostic>();
            internal readonly List<Entry> Entries = new List<Entry>();
            /// <summary>The types that get a method that writes the fields they declare, in the order first needed.</summary>
            internal readonly List<INamedTypeSymbol> Methods = new List<INamedTypeSymbol>();

            /// <summary>The framework types that a saved form names besides the model's own (Persistence.Framework).</summary>
            private static readonly HashSet<string> FrameworkNames = new HashSet<string>
            {
                "System.Object", "System.Boolean", "System.Char", "System.SByte", "System.Byte", "System.Int16", "System.UInt16",
                "System.Int32", "System.UInt32", "System.Int64", "System.UInt64", "System.Single", "System.Double", "System.Decimal",
                "System.String", "System.DateTime", "System.TimeSpan", "System.Guid", "System.Nullable`1",
                "System.Collections.Generic.KeyValuePair`2", "System.Collections.Generic.List`1", "System.Collections.Generic.HashSet`1",
                "System.Collections.Generic.Dictionary`2", "System.Drawing.Point", "System.Drawing.PointF", "System.Drawing.Size",
                "System.Drawing.SizeF", "System.Drawing.Rectangle", "System.Drawing.RectangleF", "System.Drawing.Color",
            };

            internal Plan(Compilation compilation)
            {
                this.compilation = compilation;
                foreach (Framework framework in Framework.Structs)
                    if (compilation.GetTypeByMetadataName(framework.Name) != null)
                        Entries.Add(new Entry
                        {
                            Name = framework.Name, Bound = Binding.Framework, Framework = framework,
                            Fields = string.Join(",", framework.Layout.Select(field => framework.Short + "." + field.Name)),
                        });
            }

            /// <summary>Gives a model type a write where a save may write one of its objects: a class
            /// or struct that can be made (not static, abstract or a ref struct) and that a save keeps
            /// (not a delegate or stream, and holding no delegate). An exception is no part of a
            /// saved graph: the model throws them and keeps none, and their framework fields are
            /// the runtime's own; a save that met one would fail for want of its write.</summary>
            internal void Take(INamedTypeSymbol type)
            {
                if ((type.TypeKind != TypeKind.Class && type.TypeKind != TypeKind.Struct) || type.IsStatic || type.IsAbstract ||
                    type.IsRefLikeType || type.IsImplicitlyDeclared)
                    return;
                if (Bases(type).Any(at => at.ToDisplayString() is "System.Exception" or "System.IO.Stream")) return;
                if (Kept(type) == false) return;
                var chain = new List<SavedField>();
                if (!Chain(type, type, chain)) return;
                var entry = new Entry
                {
                    Type = type, Name = MetadataName(type), Fields = string.Join(",", chain.Select(field => field.TypeName + "." + field.Saved)),
                    Chain = chain,
                    Overriding = Overriding(type),
                };
                if (chain.Count == 0) entry.Bound = Binding.Empty;
                else if (Generic(type) || !Visible(type))
                {
                    if (!Partial(type, type)) return;
                    entry.Bound = Binding.OnType;
                    if (methods.Add(type)) Methods.Add(type);
                }
                Entries.Add(entry);
            }

            /// <summary>The fields written of an object of the type (constructed as it is used):
            /// those it declares, then its base classes'; false (with the errors told) where the
            /// build cannot write them. `of` is the type whose write this is.</summary>
            private bool Chain(INamedTypeSymbol type, INamedTypeSymbol of, List<SavedField> chain)
            {
                INamedTypeSymbol definition = type.OriginalDefinition;
                Own own = OwnOf(definition);
                bool whole = true;
                if (own.Fault != null)
                {
                    Tell(NotWritable, definition, Name(definition), own.Fault);
                    whole = false;
                }
                if (own.Fields.Count > 0 && own.Fault == null)
                {
                    if (Partial(definition, of))
                    {
                        if (methods.Add(definition)) Methods.Add(definition);
                    }
                    else whole = false;
                }
                else if (own.Fields.Count == 0 && Next(definition).Framework?.Inside != null && IsPartial(definition) &&
                         Outer(definition).All(IsPartial) && methods.Add(definition))
                {
                    // A partial class that declares no fields reads those of its framework base
                    // class by the protected member that returns them.
                    Methods.Add(definition);
                }
                chain.AddRange(own.Fields);
                var (next, framework) = Next(type);
                if (framework != null) chain.AddRange(framework.Fields(next));
                else if (next != null) whole &= Chain(next, of, chain);
                else if (Unknown(type) is { } unknown)
                {
                    Tell(UnknownBase, of, Name(of), unknown.ToDisplayString());
                    whole = false;
                }
                return whole;
            }

            /// <summary>The nearest base class after the type whose fields come next, with its
            /// framework layout where it is a framework class of known fields (null, null where
            /// none comes: the type derives from object, or from a framework class of unknown fields).</summary>
            internal (INamedTypeSymbol Next, Framework Framework) Next(INamedTypeSymbol type)
            {
                foreach (INamedTypeSymbol at in Bases(type))
                {
                    if (!Source(at))
                    {
                        Framework known = Framework.Bases.FirstOrDefault(framework => framework.Name == MetadataName(at.OriginalDefinition));
                        return known == null || known.Layout.Length == 0 ? (null, null) : (at, known);
                    }
                    if (OwnOf(at.OriginalDefinition).Fields.Count > 0) return (at, null);
                }
                return (null, null);
            }

            /// <summary>The framework base class of unknown fields that the type derives from, or null.</summary>
            private INamedTypeSymbol Unknown(INamedTypeSymbol type)
            {
                foreach (INamedTypeSymbol at in Bases(type))
                    if (!Source(at))
                        return Framework.Bases.Any(framework => framework.Name == MetadataName(at.OriginalDefinition)) ? null : at;
                return null;
            }

            /// <summary>The class (the type or the nearest base class that declares fields, as the
            /// type names it) whose method writes all the fields of an object of the type, or null
            /// where none does (the type declares none, and those after it are a framework class's).</summary>
            internal INamedTypeSymbol Holder(INamedTypeSymbol type) =>
                HasMethod(type) ? type : Next(type) is ({ } next, null) && HasMethod(next) ? next : null;

            /// <summary>Whether the type, or a class between it and one whose field its write reads,
            /// overrides an auto-property of that field: the write then reads all such fields by
            /// their accessors.</summary>
            internal bool Overriding(INamedTypeSymbol type)
            {
                var chain = new List<SavedField>();
                ChainOf(type, chain);
                return chain.Any(field => field.Overridable != null && Overridden(type, field.Overridable));
            }

            private void ChainOf(INamedTypeSymbol type, List<SavedField> chain)
            {
                chain.AddRange(OwnOf(type.OriginalDefinition).Fields);
                if (Next(type) is ({ } next, null)) ChainOf(next, chain);
            }

            /// <summary>Whether the type gets a method that writes the fields it declares and those after them.</summary>
            internal bool HasMethod(INamedTypeSymbol type) => methods.Contains(type.OriginalDefinition);

            private static IEnumerable<INamedTypeSymbol> Outer(INamedTypeSymbol type)
            {
                for (INamedTypeSymbol outer = type.ContainingType; outer != null; outer = outer.ContainingType) yield return outer;
            }

            /// <summary>Whether the type and the types it is nested in are partial, so that the build
            /// can write into it (told where not).</summary>
            private bool Partial(INamedTypeSymbol type, INamedTypeSymbol of)
            {
                bool partial = true;
                if (!IsPartial(type))
                {
                    Tell(NotPartial, type, Name(type), SymbolEqualityComparer.Default.Equals(type, of) ? "" : " of a " + Name(of));
                    partial = false;
                }
                for (INamedTypeSymbol outer = type.ContainingType; outer != null; outer = outer.ContainingType)
                    if (!IsPartial(outer))
                    {
                        Tell(OuterNotPartial, outer, Name(outer), Name(type));
                        partial = false;
                    }
                return partial;
            }

            private void Tell(DiagnosticDescriptor descriptor, INamedTypeSymbol at, params object[] args)
            {
                if (!told.Add(descriptor.Id + " " + string.Join(" ", args))) return;
                Errors.Add(Diagnostic.Create(descriptor, at.Locations.FirstOrDefault(location => location.IsInSource), args));
            }

            private static string Name(INamedTypeSymbol type) => type.ToDisplayString();

            /// <summary>Whether the type or one it is nested in is generic, so that the registry
            /// cannot name its objects' type.</summary>
            private static bool Generic(INamedTypeSymbol type)
            {
                for (INamedTypeSymbol at = type; at != null; at = at.ContainingType)
                    if (at.TypeParameters.Length > 0) return true;
                return false;
            }

            /// <summary>Whether code anywhere in the assembly can name the type.</summary>
            private static bool Visible(INamedTypeSymbol type)
            {
                for (INamedTypeSymbol at = type; at != null; at = at.ContainingType)
                    if (at.DeclaredAccessibility is not (Accessibility.Public or Accessibility.Internal or Accessibility.ProtectedOrInternal))
                        return false;
                return true;
            }

            private bool Source(INamedTypeSymbol type) =>
                SymbolEqualityComparer.Default.Equals(type.ContainingAssembly, compilation.Assembly);

            private static bool ModelName(INamedTypeSymbol type) =>
                MetadataName(type.OriginalDefinition).StartsWith("Zelkor.Zeduva.", System.StringComparison.Ordinal);

            /// <summary>Whether a saved form can name the type (Persistence.Nameable); null where its
            /// type arguments decide.</summary>
            private bool? Nameable(ITypeSymbol type)
            {
                switch (type)
                {
                    case ITypeParameterSymbol _:
                        return null;
                    case IArrayTypeSymbol array:
                        return array.IsSZArray ? Nameable(array.ElementType) : false;
                    case INamedTypeSymbol named:
                        bool? nameable = Source(named) ? ModelName(named) : FrameworkNames.Contains(MetadataName(named.OriginalDefinition));
                        for (INamedTypeSymbol at = named; at != null; at = at.ContainingType)
                            foreach (ITypeSymbol argument in at.TypeArguments)
                                nameable = And(nameable, Nameable(argument));
                        return nameable;
                    default:
                        return type.TypeKind == TypeKind.Dynamic;
                }
            }

            private static bool? And(bool? a, bool? b) => a == false || b == false ? false : a == true && b == true ? true : null;

            private readonly Dictionary<ITypeSymbol, bool?> kept = new Dictionary<ITypeSymbol, bool?>(SymbolEqualityComparer.Default);

            /// <summary>Whether a save keeps values of the type (Persistence.Make): a type it can
            /// name that is no delegate or stream and holds no delegate (a Nullable's, one whose value
            /// it keeps); null where type arguments decide.</summary>
            internal bool? Kept(ITypeSymbol type)
            {
                if (kept.TryGetValue(type, out bool? known)) return known;
                kept[type] = true; // a class that holds itself holds no delegate that way
                return kept[type] = Keeping(type);
            }

            private bool? Keeping(ITypeSymbol type)
            {
                bool? nameable = Nameable(type);
                if (nameable == false || type is not INamedTypeSymbol named) return nameable;
                if (named.TypeKind == TypeKind.Enum || named.TypeKind == TypeKind.Interface) return nameable;
                if (named.TypeKind == TypeKind.Delegate || Bases(named).Any(at => at.ToDisplayString() == "System.IO.Stream")) return false;
                if (named.OriginalDefinition.SpecialType == SpecialType.System_Nullable_T) return And(nameable, Kept(named.TypeArguments[0]));
                if (named.OriginalDefinition.ToDisplayString() == "System.Collections.Generic.KeyValuePair<TKey, TValue>")
                    return And(nameable, And(NoDelegate(named.TypeArguments[0]), NoDelegate(named.TypeArguments[1])));
                if (!Source(named)) return nameable;
                // The fields of the type and its base classes (of a framework base class: none that
                // holds a delegate).
                bool? holds = nameable;
                for (INamedTypeSymbol at = named; at != null && Source(at); at = at.BaseType)
                {
                    foreach (IFieldSymbol field in SavedFields(at))
                        holds = And(holds, NoDelegate(field.Type));
                    if (at.GetMembers().OfType<IEventSymbol>().Any(HoldsDelegate)) return false;
                }
                return holds;
            }

            /// <summary>Whether the event is one of a field that a save keeps (its delegate: no
            /// symbol of the compiler's names that field).</summary>
            private static bool HoldsDelegate(IEventSymbol @event) =>
                !@event.IsStatic && !@event.IsAbstract && !@event.IsExtern &&
                @event.DeclaringSyntaxReferences.Any(reference => reference.GetSyntax() is VariableDeclaratorSyntax
                {
                    Parent: VariableDeclarationSyntax { Parent: EventFieldDeclarationSyntax declaration },
                } && !declaration.AttributeLists.Any(list => list.Target?.Identifier.ValueText == "field" &&
                                                             list.Attributes.Any(attribute => attribute.Name.ToString() is "NonSerialized" or
                                                                 "NonSerializedAttribute" or "System.NonSerialized" or "System.NonSerializedAttribute")));

            /// <summary>Whether a field of the type holds no delegate (that is, its type is none).</summary>
            private static bool? NoDelegate(ITypeSymbol type) =>
                type is ITypeParameterSymbol parameter
                    ? (parameter.HasValueTypeConstraint || parameter.HasUnmanagedTypeConstraint ? true : null)
                    : !(type.TypeKind == TypeKind.Delegate || type.SpecialType is SpecialType.System_Delegate or SpecialType.System_MulticastDelegate);

            /// <summary>The instance fields of the type that a saved form may hold (Persistence.Saved): not
            /// [NonSerialized], not pointers, not of value types a save does not keep (those whose
            /// type arguments decide included).</summary>
            internal IEnumerable<IFieldSymbol> SavedFields(INamedTypeSymbol type)
            {
                foreach (ISymbol member in type.GetMembers())
                {
                    if (member is not IFieldSymbol field || field.IsStatic || field.IsConst) continue;
                    if (field.GetAttributes().Any(a => a.AttributeClass?.ToDisplayString() == "System.NonSerializedAttribute")) continue;
                    // A fixed buffer is a field of a struct of the compiler's, which a save keeps.
                    if (!field.IsFixedSizeBuffer && field.Type.TypeKind is TypeKind.Pointer or TypeKind.FunctionPointer) continue;
                    if (!field.Type.IsReferenceType && !field.IsFixedSizeBuffer && Kept(field.Type) == false) continue;
                    yield return field;
                }
            }

            internal Own OwnOf(INamedTypeSymbol type)
            {
                type = type.OriginalDefinition;
                if (owns.TryGetValue(type, out Own known)) return known;
                var own = owns[type] = new Own();
                if (type.DeclaringSyntaxReferences.Any(reference => reference.GetSyntax() is TypeDeclarationSyntax { ParameterList: not null } declaration &&
                                                                    declaration is not RecordDeclarationSyntax))
                {
                    own.Fault = "it has a primary constructor, whose parameters it may hold in fields of the compiler's";
                    return own;
                }
                foreach (IFieldSymbol field in SavedFields(type))
                {
                    if (field.IsFixedSizeBuffer)
                    {
                        own.Fault ??= "its field " + field.Name + " is a fixed buffer";
                        continue;
                    }
                    var saved = new SavedField
                    {
                        TypeName = type.MetadataName, Name = field.Name, Type = field.Type,
                        Saved = field.AssociatedSymbol is IPropertySymbol property ? property.Name : field.Name,
                        Shape = Shapes.Of(field.Type),
                        Declared = Shapes.Of(field.Type) == "r" ? Shapes.Declared(field.Type) : null,
                        Drawn = field.GetAttributes().Any(a => a.AttributeClass?.ToDisplayString() == "Zelkor.Zeduva.DrawnAttribute"),
                        Direct = DirectWrite(field.Type),
                    };
                    if (ReadOf(field, out saved.Overridable) is { } read) saved.Read = read;
                    if (saved.Read == null || saved.Overridable != null)
                    {
                        if (field.AssociatedSymbol is IPropertySymbol) saved.ByAccessor = true;
                        else own.Fault ??= "its field " + field.Name + " cannot be named";
                    }
                    own.Fields.Add(saved);
                }
                return own;
            }

            /// <summary>How the field is read in C# (after "value."): by its name, or for an
            /// auto-property's own field by the property's, where reading the property reads the
            /// field (its get accessor is the field's), whatever the object's class or, where a
            /// class can override it (`overridable`), for a class that does not; null where neither
            /// reads it, and an accessor of the field must.</summary>
            private static string ReadOf(IFieldSymbol field, out IPropertySymbol overridable)
            {
                overridable = null;
                switch (field.AssociatedSymbol)
                {
                    case null:
                        return field.IsImplicitlyDeclared ? null : Escaped(field.Name);
                    case IEventSymbol @event:
                        return @event.ExplicitInterfaceImplementations.IsEmpty ? Escaped(@event.Name) : null;
                    case IPropertySymbol property:
                        bool plainGet = property.DeclaringSyntaxReferences.All(reference => reference.GetSyntax() switch
                        {
                            PropertyDeclarationSyntax declaration => declaration.ExpressionBody == null && declaration.AccessorList != null &&
                                declaration.AccessorList.Accessors.Any(accessor => accessor.Keyword.IsKind(SyntaxKind.GetKeyword) &&
                                                                                  accessor.Body == null && accessor.ExpressionBody == null),
                            // A record's property of a parameter of its declaration.
                            ParameterSyntax _ => true,
                            _ => false,
                        });
                        if (!plainGet || !property.ExplicitInterfaceImplementations.IsEmpty || property.GetMethod == null ||
                            property.Parameters.Length > 0)
                            return null;
                        if ((property.IsVirtual || property.IsOverride || property.IsAbstract) && !property.IsSealed && !property.ContainingType.IsSealed)
                            overridable = property;
                        return Escaped(property.Name);
                    default:
                        return null;
                }
            }

            /// <summary>Whether the type, or a base class of it below the property's, overrides the property.</summary>
            private static bool Overridden(INamedTypeSymbol type, IPropertySymbol property)
            {
                for (INamedTypeSymbol at = type; at != null; at = at.BaseType)
                {
                    if (SymbolEqualityComparer.Default.Equals(at.OriginalDefinition, property.ContainingType.OriginalDefinition)) return false;
                    foreach (ISymbol member in at.GetMembers(property.Name))
                        for (IPropertySymbol over = (member as IPropertySymbol)?.OverriddenProperty; over != null; over = over.OverriddenProperty)
                            if (SymbolEqualityComparer.Default.Equals(over.OriginalDefinition, property.OriginalDefinition)) return true;
                }
                return false;
            }

            private static string Escaped(string name) => SyntaxFacts.GetKeywordKind(name) != SyntaxKind.None ? "@" + name : name;

            /// <summary>The type that the output's write of a scalar of the field's type takes (an
            /// enumeration's underlying type, a char as a ushort), or null for a value written
            /// through the writer's field write.</summary>
            private static string DirectWrite(ITypeSymbol type)
            {
                if (type is INamedTypeSymbol { TypeKind: TypeKind.Enum } enumeration) type = enumeration.EnumUnderlyingType;
                switch (type.SpecialType)
                {
                    case SpecialType.System_Boolean: return "bool";
                    case SpecialType.System_Char: return "ushort";
                    case SpecialType.System_SByte: return "sbyte";
                    case SpecialType.System_Byte: return "byte";
                    case SpecialType.System_Int16: return "short";
                    case SpecialType.System_UInt16: return "ushort";
                    case SpecialType.System_Int32: return "int";
                    case SpecialType.System_UInt32: return "uint";
                    case SpecialType.System_Int64: return "long";
                    case SpecialType.System_UInt64: return "ulong";
                    case SpecialType.System_Single: return "float";
                    case SpecialType.System_Double: return "double";
                    case SpecialType.System_Decimal: return "decimal";
                    default: return null;
                }
            }
        }
    }
}
