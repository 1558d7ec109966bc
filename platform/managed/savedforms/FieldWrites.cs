using System.Collections.Generic;
using System.Collections.Immutable;
using System.Linq;
using System.Text;
using Microsoft.CodeAnalysis;
using Microsoft.CodeAnalysis.CSharp;
using Microsoft.CodeAnalysis.CSharp.Syntax;

namespace Zelkor.Zeduva.SavedForms
{
    /// <summary>
    /// Writes, for each partial class and struct of the model, the write of the fields that a saved
    /// form holds of its objects, as a save writes them field by field: a scalar of the output's own
    /// kinds straight to the output, any other value through the writer's field write. A save finds
    /// the write of a type by its name (FieldWrites.Of) and takes it only where the fields it names
    /// are the form's, in their order; the others are written by reflection until compiled, as any
    /// type that is not partial is. Compiled with the assembly, these cost a fresh process neither
    /// an emit nor a compile in time.
    /// </summary>
    [Generator(LanguageNames.CSharp)]
    public sealed class FieldWritesGenerator : IIncrementalGenerator
    {
        private const string Persistence = "global::Zelkor.Zeduva.Persistence";

        public void Initialize(IncrementalGeneratorInitializationContext context)
        {
            var types = context.SyntaxProvider.CreateSyntaxProvider(
                (node, _) => node is TypeDeclarationSyntax declaration &&
                             (declaration is ClassDeclarationSyntax || declaration is StructDeclarationSyntax) &&
                             declaration.Modifiers.Any(SyntaxKind.PartialKeyword),
                (syntax, cancel) => syntax.SemanticModel.GetDeclaredSymbol(syntax.Node, cancel) as INamedTypeSymbol);
            context.RegisterSourceOutput(types.Collect().Combine(context.CompilationProvider),
                                         (output, input) => Write(output, input.Left, input.Right));
        }

        private static void Write(SourceProductionContext output, ImmutableArray<INamedTypeSymbol> declared, Compilation compilation)
        {
            var plan = new Plan(compilation);
            var types = declared.Where(type => type != null).Distinct<INamedTypeSymbol>(SymbolEqualityComparer.Default)
                                .OrderBy(type => type.ToDisplayString(), System.StringComparer.Ordinal).ToList();
            var code = new StringBuilder();
            code.Append("// Written by the build: the write of each model type's saved fields.\n")
                .Append("#pragma warning disable CS0612, CS0618 // fields of types marked obsolete are saved too\n");
            var registered = new List<(string Name, string Fields, string Type)>();
            foreach (INamedTypeSymbol type in types)
            {
                if (!plan.Written(type)) continue;
                WriteType(code, type, plan);
                if (plan.Registered(type))
                    registered.Add((MetadataName(type), string.Join(",", plan.Chain(type).Select(field => field.TypeName + "." + field.Name)),
                                    type.ToDisplayString(SymbolDisplayFormat.FullyQualifiedFormat)));
            }
            code.Append("namespace Zelkor.Zeduva\n{\n")
                .Append("    internal static class FieldWrites\n    {\n")
                .Append("        /// <summary>The write of the saved fields of the type of that full name, with the fields\n")
                .Append("        /// it writes (\"Type.field,...\", the type's own first, then its base classes'); null for a\n")
                .Append("        /// type with none.</summary>\n")
                .Append("        internal static global::System.Action<").Append(Persistence).Append(".Writer, ").Append(Persistence)
                .Append(".Form, object> Of(string type, out string fields)\n        {\n            switch (type)\n            {\n");
            foreach (var (name, fields, type) in registered)
                code.Append("                case \"").Append(name).Append("\":\n")
                    .Append("                    fields = \"").Append(fields).Append("\";\n")
                    .Append("                    return static (writer, form, value) => ").Append(type)
                    .Append(".WriteDeclaredSavedFields(writer, form, (").Append(type).Append(")value, 0);\n");
            code.Append("                default:\n                    fields = null;\n                    return null;\n")
                .Append("            }\n        }\n    }\n}\n");
            output.AddSource("FieldWrites.g.cs", code.ToString());
        }

        /// <summary>The method that writes the fields the type declares, from the form's field
        /// `at`, and then its base classes'.</summary>
        private static void WriteType(StringBuilder code, INamedTypeSymbol type, Plan plan)
        {
            var outer = new List<INamedTypeSymbol>();
            for (INamedTypeSymbol at = type; at != null; at = at.ContainingType) outer.Insert(0, at);
            bool named = !type.ContainingNamespace.IsGlobalNamespace;
            if (named) code.Append("namespace ").Append(type.ContainingNamespace.ToDisplayString()).Append("\n{\n");
            foreach (INamedTypeSymbol at in outer)
            {
                code.Append("partial ").Append(at.TypeKind == TypeKind.Struct ? "struct " : "class ").Append(at.Name);
                if (at.TypeParameters.Length > 0) code.Append('<').Append(string.Join(", ", at.TypeParameters.Select(p => p.Name))).Append('>');
                code.Append("\n{\n");
            }
            string self = type.ToDisplayString(SymbolDisplayFormat.FullyQualifiedFormat);
            code.Append("    internal static void WriteDeclaredSavedFields(").Append(Persistence).Append(".Writer writer, ")
                .Append(Persistence).Append(".Form form, ").Append(self).Append(" value, int at)\n    {\n");
            var (fields, next) = plan.Rest(type);
            for (int i = 0; i < fields.Count; i++)
            {
                SavedField field = fields[i];
                string read = "value." + field.Read;
                string write = Plan.DirectWrite(field.Type) is { } cast
                    ? "writer.Output.Write((" + cast + ")" + read + ");"
                    : "writer.Field(form, at + " + i + ", " + read + ");";
                code.Append("        ").Append(field.Drawn ? "if (!writer.Printing) " : "").Append(write).Append('\n');
            }
            if (next != null)
                code.Append("        ").Append(next.ToDisplayString(SymbolDisplayFormat.FullyQualifiedFormat))
                    .Append(".WriteDeclaredSavedFields(writer, form, value, at + ").Append(fields.Count).Append(");\n");
            code.Append("    }\n");
            foreach (INamedTypeSymbol _ in outer) code.Append("}\n");
            if (named) code.Append("}\n");
        }

        /// <summary>The runtime's name of the type (its Type.FullName): nested types after a '+'.</summary>
        private static string MetadataName(INamedTypeSymbol type) =>
            type.ContainingType != null ? MetadataName(type.ContainingType) + "+" + type.MetadataName
            : type.ContainingNamespace.IsGlobalNamespace ? type.MetadataName
            : type.ContainingNamespace.ToDisplayString() + "." + type.MetadataName;

        private static bool IsPartial(INamedTypeSymbol type) =>
            type.DeclaringSyntaxReferences.Length > 0 &&
            type.DeclaringSyntaxReferences.All(reference => reference.GetSyntax() is TypeDeclarationSyntax declaration &&
                                                            declaration.Modifiers.Any(SyntaxKind.PartialKeyword));

        /// <summary>A field that a saved form holds: its declaring type's and its own name as the
        /// runtime has them, how C# reads it of an object of that type, and its type.</summary>
        private sealed class SavedField
        {
            internal string TypeName, Name, Read;
            internal ITypeSymbol Type;
            internal bool Drawn;
            /// <summary>The auto-property that the field is, where it can be overridden (read
            /// through it, it reads the field only in a class that does not override it).</summary>
            internal IPropertySymbol Overridable;
        }

        /// <summary>Which types get a write, and the fields each writes.</summary>
        private sealed class Plan
        {
            private readonly Compilation compilation;
            private readonly Dictionary<INamedTypeSymbol, List<SavedField>> declared =
                new Dictionary<INamedTypeSymbol, List<SavedField>>(SymbolEqualityComparer.Default);
            private readonly Dictionary<INamedTypeSymbol, bool> written =
                new Dictionary<INamedTypeSymbol, bool>(SymbolEqualityComparer.Default);

            internal Plan(Compilation compilation) => this.compilation = compilation;

            /// <summary>Whether the type gets a method that writes the fields it declares and then
            /// its base classes': a partial class or struct of the model (in partial types only, not
            /// generic within a generic type) whose fields can each be read as they are stored, and
            /// whose base classes, up to object, each either declare no field, are framework classes
            /// whose fields the type can read (<see cref="Framework"/>) or get such a method too.</summary>
            internal bool Written(INamedTypeSymbol type)
            {
                type = type.OriginalDefinition;
                if (written.TryGetValue(type, out bool known)) return known;
                written[type] = false;
                if (!Source(type) || !IsPartial(type) || Declared(type) == null) return false;
                for (INamedTypeSymbol outer = type.ContainingType; outer != null; outer = outer.ContainingType)
                    if (!IsPartial(outer) || outer.IsGenericType) return false;
                foreach (INamedTypeSymbol at in Bases(type))
                {
                    if (Framework(at) != null) break;
                    if (!Source(at) || Declared(at) == null) return false;
                    if (Declared(at).Count > 0) return written[type] = Written(at);
                }
                return written[type] = true;
            }

            /// <summary>Whether an object of exactly the type gets the write: its own and its base
            /// classes' write reads each field as it is stored, which a read through an auto-property
            /// does only where the type does not override it.</summary>
            internal bool Registered(INamedTypeSymbol type) =>
                !type.IsGenericType && !type.IsAbstract && Written(type) &&
                Chain(type).All(field => field.Overridable == null || !Overridden(type, field.Overridable));

            /// <summary>The fields written of an object of the type, as its method and the base
            /// classes' methods it calls write them.</summary>
            internal IEnumerable<SavedField> Chain(INamedTypeSymbol type)
            {
                var (here, next) = Rest(type);
                return next == null ? here : here.Concat(Chain(next));
            }

            /// <summary>The fields that the type's method writes: those it declares, then those of the
            /// framework class it derives from, if any; and the nearest base class that declares
            /// fields, whose method it calls then, or null.</summary>
            internal (List<SavedField> Here, INamedTypeSymbol Next) Rest(INamedTypeSymbol type)
            {
                var here = Declared(type.OriginalDefinition);
                foreach (INamedTypeSymbol at in Bases(type))
                {
                    if (Framework(at) is { } fields) return (here.Concat(fields).ToList(), null);
                    if (Declared(at.OriginalDefinition).Count > 0) return (here, at);
                }
                return (here, null);
            }

            /// <summary>A framework base class whose saved fields a derived class can read as they are
            /// stored: a collection's list, which its Items property returns.</summary>
            private static List<SavedField> Framework(INamedTypeSymbol type)
            {
                if (type.OriginalDefinition.ToDisplayString() != "System.Collections.ObjectModel.Collection<T>") return null;
                ISymbol items = type.GetMembers("Items").FirstOrDefault();
                return items is IPropertySymbol property
                    ? new List<SavedField> { new SavedField { TypeName = type.MetadataName, Name = "items", Read = "Items", Type = property.Type } }
                    : null;
            }

            private bool Source(INamedTypeSymbol type) =>
                SymbolEqualityComparer.Default.Equals(type.ContainingAssembly, compilation.Assembly);

            /// <summary>A class's base classes below object; none for a struct.</summary>
            private static IEnumerable<INamedTypeSymbol> Bases(INamedTypeSymbol type)
            {
                if (type.TypeKind != TypeKind.Class) yield break;
                for (INamedTypeSymbol at = type.BaseType; at != null && at.SpecialType != SpecialType.System_Object; at = at.BaseType)
                    yield return at;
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

            /// <summary>The saved instance fields a model type declares, in their order; null where one
            /// cannot be read as it is stored, or where the type is of a kind that gets no write or
            /// declares saved fields but is not partial.</summary>
            private List<SavedField> Declared(INamedTypeSymbol type)
            {
                type = type.OriginalDefinition;
                if (declared.TryGetValue(type, out var known)) return known;
                return declared[type] = Declaring(type);
            }

            private static List<SavedField> Declaring(INamedTypeSymbol type)
            {
                if (type.IsRecord || type.IsRefLikeType || type.IsStatic ||
                    (type.TypeKind != TypeKind.Class && type.TypeKind != TypeKind.Struct))
                    return null;
                var saved = new List<SavedField>();
                foreach (ISymbol member in type.GetMembers())
                {
                    if (member is not IFieldSymbol field || field.IsStatic || field.IsConst) continue;
                    if (field.Type.TypeKind == TypeKind.Pointer || field.Type.TypeKind == TypeKind.FunctionPointer) continue;
                    if (field.GetAttributes().Any(a => a.AttributeClass?.ToDisplayString() == "System.NonSerializedAttribute")) continue;
                    // A value of a type parameter is written as its type argument is, which only the
                    // runtime knows.
                    if (field.IsFixedSizeBuffer || (field.Type is ITypeParameterSymbol parameter && !parameter.HasReferenceTypeConstraint))
                        return null;
                    if (!ReadOf(field, out string read, out IPropertySymbol overridable)) return null;
                    saved.Add(new SavedField
                    {
                        TypeName = type.MetadataName, Name = field.Name, Read = read, Type = field.Type,
                        Drawn = field.GetAttributes().Any(a => a.AttributeClass?.ToDisplayString() == "Zelkor.Zeduva.DrawnAttribute"),
                        Overridable = overridable,
                    });
                }
                // Only a partial type can take the method that writes its fields.
                return saved.Count == 0 || IsPartial(type) ? saved : null;
            }

            /// <summary>How the field is read in C#: by its name, or for an auto-property's own field
            /// by the property's, where reading the property reads the field (which one that can be
            /// overridden does in the classes that do not override it); false where neither reads it.</summary>
            private static bool ReadOf(IFieldSymbol field, out string read, out IPropertySymbol overridable)
            {
                read = null;
                overridable = null;
                switch (field.AssociatedSymbol)
                {
                    case null:
                        if (!field.IsImplicitlyDeclared) read = Escaped(field.Name);
                        break;
                    case IEventSymbol @event:
                        if (@event.ExplicitInterfaceImplementations.IsEmpty) read = Escaped(@event.Name);
                        break;
                    case IPropertySymbol property:
                        bool auto = property.DeclaringSyntaxReferences.All(reference =>
                            reference.GetSyntax() is PropertyDeclarationSyntax declaration && declaration.ExpressionBody == null &&
                            declaration.AccessorList != null &&
                            declaration.AccessorList.Accessors.All(accessor => accessor.Body == null && accessor.ExpressionBody == null));
                        if (auto && property.ExplicitInterfaceImplementations.IsEmpty && property.GetMethod != null &&
                            property.Parameters.Length == 0)
                        {
                            read = Escaped(property.Name);
                            if (property.IsVirtual || property.IsOverride || property.IsAbstract) overridable = property;
                        }
                        break;
                }
                return read != null;
            }

            private static string Escaped(string name) =>
                SyntaxFacts.GetKeywordKind(name) != SyntaxKind.None ? "@" + name : name;

            /// <summary>The type that the output's write of a scalar of the field's type takes (an
            /// enumeration's underlying type, a char as a ushort), or null for a value written
            /// through the writer's field write.</summary>
            internal static string DirectWrite(ITypeSymbol type)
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
