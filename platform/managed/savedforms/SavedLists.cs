using System.Collections.Generic;
using System.Collections.Immutable;
using System.Linq;
using System.Text.RegularExpressions;
using Microsoft.CodeAnalysis;
using Microsoft.CodeAnalysis.CSharp;
using Microsoft.CodeAnalysis.CSharp.Syntax;

namespace Zelkor.Zeduva.SavedForms
{
    /// <summary>The shape of a saved field as the lists of saved fields state it: "r" for a slot of a
    /// reference type, a scalar's code ("i4", "f8", "b", ...), "?" and the shape of a nullable's
    /// value, "s:" and the name of any other struct, "*" and the shape of the items of a list, and
    /// "T" with the number of a type parameter of the type.</summary>
    internal static class Shapes
    {
        internal static string Of(ITypeSymbol type)
        {
            switch (type)
            {
                case ITypeParameterSymbol parameter:
                    return parameter.IsReferenceType ? "r" : "T" + Ordinal(parameter);
                case INamedTypeSymbol named when named.IsValueType:
                    if (named.OriginalDefinition.SpecialType == SpecialType.System_Nullable_T) return "?" + Of(named.TypeArguments[0]);
                    if (named.TypeKind == TypeKind.Enum) return Of(named.EnumUnderlyingType);
                    switch (named.SpecialType)
                    {
                        case SpecialType.System_Boolean: return "b";
                        case SpecialType.System_Char: return "c";
                        case SpecialType.System_SByte: return "i1";
                        case SpecialType.System_Byte: return "u1";
                        case SpecialType.System_Int16: return "i2";
                        case SpecialType.System_UInt16: return "u2";
                        case SpecialType.System_Int32: return "i4";
                        case SpecialType.System_UInt32: return "u4";
                        case SpecialType.System_Int64: return "i8";
                        case SpecialType.System_UInt64: return "u8";
                        case SpecialType.System_Single: return "f4";
                        case SpecialType.System_Double: return "f8";
                        case SpecialType.System_Decimal: return "m";
                        case SpecialType.System_DateTime: return "dt";
                    }
                    string name = FieldWritesGenerator.MetadataName(named.OriginalDefinition);
                    return name == "System.TimeSpan" ? "ts" : name == "System.Guid" ? "g" : "s:" + name;
                default:
                    return type.IsValueType ? "s:" + type.ToDisplayString() : "r";
            }
        }

        /// <summary>How the lists of saved fields name the type that a reference is declared as (a
        /// field of shape "r", or the items of a list of shape "*r"): its C# name in full, with no
        /// keyword for a framework type ("System.Collections.Generic.List<System.String>"), which the
        /// build binds again to tell whether a value saved as one is read into the other.</summary>
        internal static string Declared(ITypeSymbol type) => type.ToDisplayString(DeclaredFormat);

        private static readonly SymbolDisplayFormat DeclaredFormat = new SymbolDisplayFormat(
            globalNamespaceStyle: SymbolDisplayGlobalNamespaceStyle.Omitted,
            typeQualificationStyle: SymbolDisplayTypeQualificationStyle.NameAndContainingTypesAndNamespaces,
            genericsOptions: SymbolDisplayGenericsOptions.IncludeTypeParameters,
            miscellaneousOptions: SymbolDisplayMiscellaneousOptions.ExpandNullable | SymbolDisplayMiscellaneousOptions.ExpandValueTuple);

        /// <summary>The number of a type parameter among those of its type and the types it is nested in, outer first.</summary>
        private static int Ordinal(ITypeParameterSymbol parameter)
        {
            int outer = 0;
            for (INamedTypeSymbol at = (parameter.DeclaringType as INamedTypeSymbol)?.ContainingType; at != null; at = at.ContainingType)
                outer += at.TypeParameters.Length;
            return outer + parameter.Ordinal;
        }

        /// <summary>A framework field's shape, given as a format of its type's arguments ("*{0}", "T1").</summary>
        internal static string Argument(string shape, INamedTypeSymbol at)
        {
            if (shape.StartsWith("T")) return Of(at.TypeArguments[int.Parse(shape.Substring(1))]);
            return shape.Replace("{0}", Of(at.TypeArguments[0]));
        }
    }

    /// <summary>
    /// The build's check of the saved fields against the lists of them (forms/model-N.txt, one per
    /// version of the form: a line per field, "type, name, shape", tab-separated, and from model 3
    /// on, for a reference or the items of a list of them, the type it is declared as): the model's
    /// saved fields are those of the last list, whose number is the version a save writes; each
    /// field that a list names and the next does not is said, in the code, to be renamed or moved
    /// (on the field that takes it: [SavedAsBefore]) or dropped (on its class: [NoLongerSaved]), so
    /// that a load of a form of any version reads it; and the field that takes a value of one list
    /// reads it, by its shape and, where both lists name them, by the types it was and is declared
    /// as. The first form named fields by the runtime's names of them (an auto-property's by its
    /// compiler's field, a framework base class's by its private fields), as its list does.
    /// A list never changes once it exists: every build saves its decks with the last list, so
    /// decks may have been saved with any list. The digest of each is kept beside them
    /// (forms/digests.txt), and the build fails where a list differs from its digest, has none,
    /// or is gone; and so it does where a list between two others is gone with its digest. Where the
    /// build is given the history of that file (digests.history: what the commits that changed it
    /// added and took out, the first first), a list must also be the one its first digest there
    /// names, so that a digest taken out and kept anew does not let a released list change, and
    /// every list that history names stays, its digest taken out or not.
    /// </summary>
    internal static class SavedLists
    {
        private static readonly DiagnosticDescriptor Changed = Error("ZKSF005",
            "The saved fields are not those of model {0} (forms/model-{0}.txt): {1}. Write them as they are now in forms/model-{2}.txt " +
            "(model {0}'s list with these lines added and taken out), and say on each field renamed, moved or dropped how earlier forms read");
        private static readonly DiagnosticDescriptor Unsaid = Error("ZKSF006",
            "{0} {1}, which model {2} saves, is not saved by model {3} and nothing says how a form of model {2} reads it: " +
            "give the field that takes its value [SavedAsBefore(\"{1}\")], or its class [NoLongerSaved(\"{1}\")]");
        private static readonly DiagnosticDescriptor TypeGone = Error("ZKSF007",
            "{0}, which model {1} saves, is not saved by model {2}: give the type that takes its place [SavedAsBefore(\"{0}\")]");
        private static readonly DiagnosticDescriptor Reshaped = Error("ZKSF008",
            "{0} {1} is saved as '{2}' by model {3} and as '{4}' by model {5}: a field saved in another shape takes another name");
        private static readonly DiagnosticDescriptor Retyped = Error("ZKSF009",
            "{0} {1} is declared {2} by model {3} and {4} by model {5}, and a load cannot read a {2} that model {3} saved into a {4}: " +
            "a field whose type changes so takes another name");

        private static readonly DiagnosticDescriptor ListChanged = Error("ZKSF010",
            "forms/model-{0}.txt is not the list whose digest forms/" + DigestsFile + " keeps: decks may have been saved with it, " +
            "so it never changes. Put it back as it was, and write the saved fields as they are now in forms/model-{1}.txt");
        private static readonly DiagnosticDescriptor ListUndigested = Error("ZKSF011",
            "forms/model-{0}.txt has no digest in forms/" + DigestsFile + ": a build saves decks with a list once it has it, " +
            "and from then on the list never changes. Keep its digest there with the line \"model-{0}.txt {1}\"");
        private static readonly DiagnosticDescriptor ListRewritten = Error("ZKSF013",
            "forms/model-{0}.txt is not the list whose digest forms/" + DigestsFile + " first kept ({1}): decks were saved with it, " +
            "so it never changes, whatever digest the file keeps now. Put it back as it was, and write the saved fields as they " +
            "are now in forms/model-{2}.txt");
        private static readonly DiagnosticDescriptor ListGone = Error("ZKSF012",
            "forms/model-{0}.txt, whose digest forms/" + DigestsFile + " keeps, is missing: decks may have been saved with it, " +
            "so it stays as it was");

        private static readonly DiagnosticDescriptor ListDropped = Error("ZKSF014",
            "forms/model-{0}.txt, whose digest forms/" + DigestsFile + " once kept, is missing: decks may have been saved with it, " +
            "so it stays as it was, and so does its digest");
        private static readonly DiagnosticDescriptor ListSkipped = Error("ZKSF015",
            "forms/model-{0}.txt is missing, and forms/model-{1}.txt comes after it: decks may have been saved with every list " +
            "before the last, so each stays as it was, and so does its digest");

        private static DiagnosticDescriptor Error(string id, string message) =>
            new DiagnosticDescriptor(id, "The model's saved fields changed unsaid", message, "SavedForms", DiagnosticSeverity.Error, true);

        /// <summary>The name of the file beside the lists that keeps the digest of each: a line per
        /// list, its file's name and the SHA-256 of its text (each line ended by a line feed) in
        /// hexadecimal, separated by white space.</summary>
        internal const string DigestsFile = "digests.txt";

        /// <summary>The name of the file the build writes with the history of the digests' file: the
        /// patches of the commits that changed it, the first first (`git log --reverse -p`).</summary>
        internal const string HistoryFile = "digests.history";

        /// <summary>The version of a list of saved fields, by its file's name ("model-2.txt"), or 0.</summary>
        internal static int VersionOf(string path)
        {
            string name = System.IO.Path.GetFileName(path);
            return name.StartsWith("model-") && name.EndsWith(".txt") &&
                   int.TryParse(name.Substring(6, name.Length - 10), out int version) && version > 0 ? version : 0;
        }

        /// <summary>Checks the saved fields against the lists given, and the lists against the
        /// digests kept of them (the text of forms/digests.txt, or null where it is not given) and
        /// first kept (the history of that file, or null); the version a save writes (that of the
        /// last list, or 0 where none is given).</summary>
        internal static int Check(SourceProductionContext output, Compilation compilation, FieldWritesGenerator.Plan plan,
                                  ImmutableArray<(int Version, string Text)> lists, string digests, string history = null)
        {
            if (lists.IsEmpty) return 0;
            var ordered = lists.OrderBy(list => list.Version).ToList();
            Frozen(output, ordered, digests, history);
            var now = Current(plan);
            var (last, lastText) = ordered[ordered.Count - 1];
            var listed = Parse(lastText);
            var added = now.Except(listed).OrderBy(line => line, System.StringComparer.Ordinal).ToList();
            var taken = listed.Except(now).OrderBy(line => line, System.StringComparer.Ordinal).ToList();
            if (added.Count > 0 || taken.Count > 0)
                output.ReportDiagnostic(Diagnostic.Create(Changed, Location.None, last,
                    string.Join("; ", added.Select(line => "+ " + line.Replace('\t', ' ')).Concat(taken.Select(line => "- " + line.Replace('\t', ' ')))),
                    last + 1));
            var declared = new Declarations(compilation);
            for (int i = 1; i < ordered.Count; i++)
                Pair(output, declared, ordered[i - 1].Version, Parse(ordered[i - 1].Text), ordered[i].Version, Parse(ordered[i].Text));
            return last;
        }

        /// <summary>Each list is the one whose digest was first kept and the one whose digest is kept,
        /// and each list whose digest is kept is there.</summary>
        private static void Frozen(SourceProductionContext output, List<(int Version, string Text)> lists, string digests, string history)
        {
            var kept = new Dictionary<int, string>();
            foreach (string line in (digests ?? "").Split('\n'))
                if (DigestLine(line) is var (version, digest)) kept[version] = digest;
            // The first digest each list was kept with: the first line that a commit added for it.
            var first = new Dictionary<int, string>();
            foreach (string line in (history ?? "").Split('\n'))
                if (line.StartsWith("+") && !line.StartsWith("+++") && DigestLine(line.Substring(1)) is var (version, digest))
                    first.TryAdd(version, digest);
            int next = lists[lists.Count - 1].Version + 1;
            foreach (var (version, text) in lists)
            {
                string digest = Digest(text);
                if (first.TryGetValue(version, out string released) && released != digest)
                    output.ReportDiagnostic(Diagnostic.Create(ListRewritten, Location.None, version, released, next));
                else if (!kept.TryGetValue(version, out string want))
                    output.ReportDiagnostic(Diagnostic.Create(ListUndigested, Location.None, version, digest));
                else if (want != digest)
                    output.ReportDiagnostic(Diagnostic.Create(ListChanged, Location.None, version, next));
            }
            // Every list ever released stays: one whose digest is kept, one whose digest the history
            // once kept, and one between the first list and a later one.
            var there = new HashSet<int>(lists.Select(list => list.Version));
            int last = new[] { next - 1 }.Concat(kept.Keys).Concat(first.Keys).Max();
            int from = new[] { lists[0].Version }.Concat(kept.Keys).Concat(first.Keys).Min();
            for (int version = from; version <= last; version++)
            {
                if (there.Contains(version)) continue;
                if (kept.ContainsKey(version)) output.ReportDiagnostic(Diagnostic.Create(ListGone, Location.None, version));
                else if (first.ContainsKey(version)) output.ReportDiagnostic(Diagnostic.Create(ListDropped, Location.None, version));
                else
                    output.ReportDiagnostic(Diagnostic.Create(ListSkipped, Location.None, version,
                                                              there.Concat(kept.Keys).Concat(first.Keys).Where(later => later > version).Min()));
            }
        }

        /// <summary>The version and digest that a line of the digests' file keeps, or null.</summary>
        private static (int Version, string Digest)? DigestLine(string line)
        {
            string[] parts = line.Split((char[])null, System.StringSplitOptions.RemoveEmptyEntries);
            return parts.Length == 2 && parts[0][0] != '#' && VersionOf(parts[0]) is int version and > 0
                ? (version, parts[1].ToLowerInvariant())
                : null;
        }

        /// <summary>The digest of a list: the SHA-256 of its text, each line ended by a line feed, in hexadecimal.</summary>
        private static string Digest(string text) =>
            System.Convert.ToHexStringLower(System.Security.Cryptography.SHA256.HashData(System.Text.Encoding.UTF8.GetBytes(text.Replace("\r\n", "\n"))));

        /// <summary>The saved fields of the model as the lists state them (the test build's own types left out).</summary>
        private static HashSet<string> Current(FieldWritesGenerator.Plan plan)
        {
            var lines = new HashSet<string>();
            foreach (FieldWritesGenerator.Entry entry in plan.Entries)
            {
                if (entry.Type == null || Scratch(entry.Name)) continue;
                if (entry.Chain.Count == 0) lines.Add(entry.Name + "\t-\t-");
                foreach (FieldWritesGenerator.SavedField field in entry.Chain)
                    lines.Add(entry.Name + "\t" + field.TypeName + "." + field.Saved + "\t" + field.Shape +
                              (field.Declared != null ? "\t" + field.Declared : ""));
            }
            return lines;
        }

        /// <summary>Whether the type is left out of the lists: the test build's own, and the save's own machinery.</summary>
        private static bool Scratch(string name) =>
            name.Contains(".Scratch.") || name.Contains(".Testing.") || name.StartsWith("Zelkor.Zeduva.Persistence+");

        private static HashSet<string> Parse(string text) =>
            new HashSet<string>(text.Split('\n').Select(line => line.TrimEnd('\r')).Where(line => line.Length > 0 && line[0] != '#'));

        /// <summary>Each field of one list that the next does not save is said, in the code, to be
        /// renamed, moved or dropped, and the field that takes it reads what the first saved.</summary>
        private static void Pair(SourceProductionContext output, Declarations declared, int before, HashSet<string> old, int after, HashSet<string> now)
        {
            var types = new Dictionary<string, Dictionary<string, (string Shape, string Declared)>>();
            foreach (string line in now)
            {
                string[] parts = line.Split('\t');
                if (!types.TryGetValue(parts[0], out var fields)) types[parts[0]] = fields = new Dictionary<string, (string, string)>();
                if (parts[1] != "-" && parts.Length > 2) fields[parts[1]] = (parts[2], parts.Length > 3 ? parts[3] : null);
            }
            var told = new HashSet<string>();
            foreach (string line in old.OrderBy(line => line, System.StringComparer.Ordinal))
            {
                string[] parts = line.Split('\t');
                if (parts.Length < 3) continue;
                string type = parts[0], name = parts[1], shape = parts[2];
                if (Scratch(type)) continue;
                string place = types.ContainsKey(type) ? type : declared.RenamedType(type);
                if (place == null)
                {
                    if (told.Add(type)) output.ReportDiagnostic(Diagnostic.Create(TypeGone, Location.None, type, before, after));
                    continue;
                }
                if (name == "-") continue;
                var fields = types[place];
                if (before == 1 && FirstListField(name, fields)) continue;
                string renamed = before == 1 ? FirstName(name) : name;
                if (declared.LetGo(place, renamed)) continue;
                string target = fields.ContainsKey(renamed) ? renamed : declared.Taker(place, renamed);
                if (target == null || !fields.TryGetValue(target, out var taker))
                {
                    output.ReportDiagnostic(Diagnostic.Create(Unsaid, Location.None, place, renamed, before, after));
                    continue;
                }
                string was = parts.Length > 3 ? parts[3] : null;
                if (!Fits(shape, taker.Shape))
                    output.ReportDiagnostic(Diagnostic.Create(Reshaped, Location.None, place, renamed, shape, before, taker.Shape, after));
                else if (was != null && taker.Declared != null && was != taker.Declared && !declared.Reads(place, target, was, taker.Declared))
                    output.ReportDiagnostic(Diagnostic.Create(Retyped, Location.None, place, renamed, was, before, taker.Declared, after));
            }
        }

        /// <summary>Whether a value saved in one shape is read into a field of the other: the same
        /// shape, or a scalar into a nullable of it.</summary>
        private static bool Fits(string old, string now) => old == now || now == "?" + old;

        /// <summary>Whether the name is one of the runtime's own fields of a list, which the first
        /// form held of a model class over one, where the list's items are saved now.</summary>
        private static bool FirstListField(string name, Dictionary<string, (string Shape, string Declared)> fields) =>
            name.StartsWith("List`1.") && fields.ContainsKey("List.Items");

        /// <summary>This version's name of a field as the first form named it (see Persistence.FirstForm).</summary>
        private static string FirstName(string field)
        {
            int dot = field.IndexOf('.');
            if (dot < 0) return field;
            string declaring = field.Substring(0, dot), name = field.Substring(dot + 1);
            if (declaring == "Collection`1" && name == "items") return "Collection.Items";
            if (declaring == "ReadOnlyCollection`1" && name == "list") return "ReadOnlyCollection.Items";
            const string Backing = ">k__BackingField";
            if (name.Length > Backing.Length + 1 && name[0] == '<' && name.EndsWith(Backing))
                name = name.Substring(1, name.Length - Backing.Length - 1);
            return declaring + "." + name;
        }

        /// <summary>What the code says of saved fields: the fields that take those of earlier forms,
        /// the fields its classes let go, the types that earlier forms named otherwise.</summary>
        private sealed class Declarations
        {
            private readonly Compilation compilation;
            private readonly Dictionary<string, INamedTypeSymbol> types = new Dictionary<string, INamedTypeSymbol>();
            private readonly Dictionary<string, string> renamedTypes = new Dictionary<string, string>();
            /// <summary>The same, as the lists name them in declared types.</summary>
            private readonly Dictionary<string, string> renamedDisplays = new Dictionary<string, string>();
            private readonly Dictionary<SyntaxTree, SemanticModel> binders = new Dictionary<SyntaxTree, SemanticModel>();

            internal Declarations(Compilation compilation)
            {
                this.compilation = compilation;
                foreach (INamedTypeSymbol type in FieldWritesGenerator.ModelTypes(compilation.Assembly.GlobalNamespace))
                {
                    string name = FieldWritesGenerator.MetadataName(type);
                    types[name] = type;
                    foreach (string old in Names(type, "SavedAsBeforeAttribute"))
                    {
                        renamedTypes[old] = name;
                        renamedDisplays[DisplayOf(old)] = DisplayOf(name);
                    }
                }
            }

            private static IEnumerable<string> Names(ISymbol symbol, string attribute) =>
                symbol.GetAttributes().Where(a => a.AttributeClass?.Name == attribute && a.AttributeClass.ContainingNamespace?.ToDisplayString() == "Zelkor.Zeduva")
                    .SelectMany(a => a.ConstructorArguments.SelectMany(argument => argument.Kind == TypedConstantKind.Array
                        ? argument.Values.Select(value => value.Value as string) : new[] { argument.Value as string }))
                    .Where(name => name != null);

            internal string RenamedType(string old) => renamedTypes.TryGetValue(old, out string now) ? now : null;

            /// <summary>Whether a load reads a value of the type that a field of the type's objects
            /// (its class's short name and its own, as the lists name it) was declared as into the
            /// type it is declared as now (both as the lists name them): each value of the first is
            /// one of the other, as the load checks (the same type, a base class or interface of it,
            /// an interface of items that it holds). The types are read as the field's class names
            /// them (its type parameters too), those that earlier forms named otherwise by the names
            /// they have now; not where either names a type that the build does not know.</summary>
            internal bool Reads(string type, string field, string before, string now)
            {
                before = Regex.Replace(before, TypeNames, name => renamedDisplays.TryGetValue(name.Value, out string display) ? display : name.Value);
                if (before == now) return true;
                int dot = field.IndexOf('.');
                INamedTypeSymbol at = Classes(type).FirstOrDefault(level => level.MetadataName == field.Substring(0, dot < 0 ? 0 : dot)) ??
                                      (types.TryGetValue(type, out INamedTypeSymbol own) ? own : null);
                ITypeSymbol from = Bound(before, at), to = Bound(now, at);
                if (from == null || to == null) return false;
                Microsoft.CodeAnalysis.Operations.CommonConversion conversion = compilation.ClassifyCommonConversion(from, to);
                return conversion.IsIdentity || conversion.IsImplicit && conversion.IsReference;
            }

            /// <summary>The type of the name that the lists give it, read inside the class given (or
            /// outside any), each name of a namespace's type from the global namespace, or null where
            /// the build knows none.</summary>
            private ITypeSymbol Bound(string name, INamedTypeSymbol at)
            {
                name = Regex.Replace(name, TypeNames, type => type.Value.Contains('.') ? "global::" + type.Value : type.Value);
                SyntaxNode inside = at?.DeclaringSyntaxReferences.FirstOrDefault()?.GetSyntax();
                int position = inside is TypeDeclarationSyntax { OpenBraceToken.IsMissing: false } declaration
                    ? declaration.OpenBraceToken.Span.End : inside?.SpanStart ?? 0;
                SyntaxTree tree = inside?.SyntaxTree ?? compilation.SyntaxTrees.FirstOrDefault();
                if (tree == null) return null;
                if (!binders.TryGetValue(tree, out SemanticModel binder)) binders[tree] = binder = compilation.GetSemanticModel(tree);
                ITypeSymbol type = binder.GetSpeculativeTypeInfo(position, SyntaxFactory.ParseTypeName(name), SpeculativeBindingOption.BindAsTypeOrNamespace).Type;
                return type == null || Unknown(type) ? null : type;
            }

            private static bool Unknown(ITypeSymbol type) => type switch
            {
                IErrorTypeSymbol _ => true,
                IArrayTypeSymbol array => Unknown(array.ElementType),
                INamedTypeSymbol named => named.TypeArguments.Any(Unknown),
                _ => false,
            };

            /// <summary>The names of types in a declared type as the lists name it.</summary>
            private const string TypeNames = @"[^<>\[\], ]+";

            /// <summary>How the lists name a type of the runtime's name in a declared type: nested in
            /// another after a dot, with no count of its type parameters.</summary>
            private static string DisplayOf(string name) => Regex.Replace(name.Replace('+', '.'), "`[0-9]+", "");

            /// <summary>The classes of an object of the type, itself first.</summary>
            private IEnumerable<INamedTypeSymbol> Classes(string type)
            {
                if (!types.TryGetValue(type, out INamedTypeSymbol at)) yield break;
                for (; at != null && SymbolEqualityComparer.Default.Equals(at.ContainingAssembly, types[type].ContainingAssembly); at = at.BaseType)
                    yield return at;
            }

            internal bool LetGo(string type, string field) => Classes(type).Any(at => Names(at, "NoLongerSavedAttribute").Contains(field));

            /// <summary>This version's name of the field of the type's objects that takes a field of an earlier form, or null.</summary>
            internal string Taker(string type, string field)
            {
                foreach (INamedTypeSymbol at in Classes(type))
                    foreach (IFieldSymbol own in at.GetMembers().OfType<IFieldSymbol>())
                        if (Names(own, "SavedAsBeforeAttribute").Contains(field))
                            return at.MetadataName + "." + (own.AssociatedSymbol is IPropertySymbol property ? property.Name : own.Name);
                return null;
            }
        }
    }
}
