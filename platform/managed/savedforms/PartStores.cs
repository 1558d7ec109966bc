using System.Collections.Immutable;
using System.Linq;
using Microsoft.CodeAnalysis;
using Microsoft.CodeAnalysis.CSharp;
using Microsoft.CodeAnalysis.CSharp.Syntax;

namespace Zelkor.Zeduva.SavedForms
{
    /// <summary>
    /// The build's check that a field holding a part of its object is stored only through the
    /// model's one store of parts (Parts.Store), so that what that store keeps of each change sees
    /// every one. A part field is an instance field of a model class that a save writes as content
    /// (not [NonSerialized], not readonly, not a link by the model's rule: a field declared as a
    /// place of a deck or as `object` is a link unless [Holds], one declared [Link] is a link) and
    /// that can hold an object of the model (not a text, not an array of plain values, not a
    /// delegate); a class that no deck holds (IApart) has none. Such a field may be written as
    /// the object is made (in a constructor of its class, on the object itself, in an initializer
    /// of the field or of a new object), and otherwise only by passing it to Parts.Store by
    /// reference. An auto-property of such a field declares its setter as that store.
    /// </summary>
    internal static class PartStores
    {
        private static readonly DiagnosticDescriptor StoredAround = new DiagnosticDescriptor("ZKSF016",
            "A part field is stored around the model's one store of parts",
            "{0} holds a part of its object and is written here around Parts.Store: store it with Parts.Store(holder, ref field, value)",
            "SavedForms", DiagnosticSeverity.Error, true);

        private static readonly DiagnosticDescriptor LinkStored = new DiagnosticDescriptor("ZKSF018",
            "A link is given to the model's one store of parts",
            "{0} is a link, not a part of its object: store it as it is",
            "SavedForms", DiagnosticSeverity.Error, true);

        private static readonly DiagnosticDescriptor PlainSetter = new DiagnosticDescriptor("ZKSF017",
            "An auto-property of a part has a plain setter",
            "{0} holds a part of its object: declare its setter as `set => Parts.Store(this, ref field, value);`",
            "SavedForms", DiagnosticSeverity.Error, true);

        /// <summary>The places of a deck (as the model's Links names them): a field declared as one
        /// of these, or as a type that is one, is a link.</summary>
        private static readonly ImmutableHashSet<string> Places = ImmutableHashSet.Create(
            "Zelkor.Zeduva.IPresentation", "Zelkor.Zeduva.IBaseSlide", "Zelkor.Zeduva.IShape", "Zelkor.Zeduva.ISection",
            "Zelkor.Zeduva.IComment", "Zelkor.Zeduva.ICommentAuthor", "Zelkor.Zeduva.ICell", "Zelkor.Zeduva.IRow",
            "Zelkor.Zeduva.IColumn", "Zelkor.Zeduva.Charts.IChartDataCell", "Zelkor.Zeduva.Charts.IChartSeries",
            "Zelkor.Zeduva.Charts.IChartCategory", "Zelkor.Zeduva.Charts.IChartDataPoint", "Zelkor.Zeduva.Charts.ITrendline",
            "Zelkor.Zeduva.Animation.IEffect", "Zelkor.Zeduva.Animation.ISequence", "Zelkor.Zeduva.SmartArt.ISmartArtNode",
            "Zelkor.Zeduva.IAudio", "Zelkor.Zeduva.IVideo", "Zelkor.Zeduva.IPPImage", "Zelkor.Zeduva.Charts.IChartCellCollection");

        /// <summary>Reports each write of a part field around the one store, and each auto-property
        /// of one with a plain setter, in the model's sources.</summary>
        internal static void Check(SourceProductionContext output, Compilation compilation, System.Collections.Generic.IEnumerable<INamedTypeSymbol> types)
        {
            var parts = new System.Collections.Generic.Dictionary<IFieldSymbol, bool>(SymbolEqualityComparer.Default);
            bool IsPart(IFieldSymbol field)
            {
                field = field.OriginalDefinition;
                if (!parts.TryGetValue(field, out bool part)) parts[field] = part = Part(field);
                return part;
            }
            foreach (INamedTypeSymbol type in types)
                foreach (IPropertySymbol property in type.GetMembers().OfType<IPropertySymbol>())
                {
                    if (property.SetMethod is not { IsInitOnly: false } setter || !setter.DeclaringSyntaxReferences.Any() ||
                        !setter.DeclaringSyntaxReferences.All(reference => reference.GetSyntax() is AccessorDeclarationSyntax { Body: null, ExpressionBody: null }))
                        continue;
                    IFieldSymbol backing = type.GetMembers().OfType<IFieldSymbol>()
                        .FirstOrDefault(field => SymbolEqualityComparer.Default.Equals(field.AssociatedSymbol, property));
                    if (backing != null && IsPart(backing))
                        output.ReportDiagnostic(Diagnostic.Create(PlainSetter, setter.DeclaringSyntaxReferences[0].GetSyntax().GetLocation(),
                                                                  type.Name + "." + property.Name));
                }
            foreach (SyntaxTree tree in compilation.SyntaxTrees)
            {
                SemanticModel model = null;
                foreach (SyntaxNode node in tree.GetRoot().DescendantNodes())
                {
                    if (node is ArgumentSyntax { RefKindKeyword.RawKind: (int)SyntaxKind.RefKeyword } given && ToStore(given))
                    {
                        model ??= compilation.GetSemanticModel(tree);
                        if (model.GetSymbolInfo(given.Expression).Symbol is IFieldSymbol stored && !IsPart(stored))
                            output.ReportDiagnostic(Diagnostic.Create(LinkStored, given.GetLocation(), stored.ContainingType.Name + "." + Shown(stored)));
                        continue;
                    }
                    ExpressionSyntax written = node switch
                    {
                        AssignmentExpressionSyntax assignment => assignment.Left,
                        ArgumentSyntax { RefKindKeyword.RawKind: (int)SyntaxKind.RefKeyword or (int)SyntaxKind.OutKeyword } argument
                            when !ToStore(argument) => argument.Expression,
                        RefExpressionSyntax reference => reference.Expression,
                        _ => null,
                    };
                    if (written == null) continue;
                    foreach (ExpressionSyntax one in Targets(written))
                    {
                        // (Only a name can be a field: a look at the symbol of nothing else.)
                        if (one is not (IdentifierNameSyntax or MemberAccessExpressionSyntax { Name: IdentifierNameSyntax })) continue;
                        model ??= compilation.GetSemanticModel(tree);
                        if (model.GetSymbolInfo(one).Symbol is not IFieldSymbol field || !IsPart(field) || AsMade(model, one, field)) continue;
                        output.ReportDiagnostic(Diagnostic.Create(StoredAround, one.GetLocation(), field.ContainingType.Name + "." + Shown(field)));
                    }
                }
            }
        }

        /// <summary>What a write stores to: the expression itself, or each of a deconstruction's.</summary>
        internal static System.Collections.Generic.IEnumerable<ExpressionSyntax> Targets(ExpressionSyntax written)
        {
            if (written is TupleExpressionSyntax tuple)
            {
                foreach (ArgumentSyntax argument in tuple.Arguments)
                    foreach (ExpressionSyntax inner in Targets(argument.Expression))
                        yield return inner;
            }
            else yield return written is ParenthesizedExpressionSyntax parenthesized ? parenthesized.Expression : written;
        }

        /// <summary>Whether the argument is the field that a call of the one store is given (or of
        /// the make of a part on read, which stores through it).</summary>
        internal static bool ToStore(ArgumentSyntax argument) =>
            argument.Parent?.Parent is InvocationExpressionSyntax { Expression: var called } &&
            called.ToString() is "Parts.Store" or "global::Zelkor.Zeduva.Parts.Store" or "MadeOnRead.Part";

        internal static bool Part(IFieldSymbol field) => !field.IsReadOnly && Counted(field);

        /// <summary>Whether the field holds a part of its object, stored through the one store or
        /// set once as the object is made (readonly).</summary>
        internal static bool Counted(IFieldSymbol field)
        {
            if (field.IsStatic || field.IsConst || field.ContainingType is not { TypeKind: TypeKind.Class } holder) return false;
            if (!MayLieInDeck(holder)) return false;
            if (Has(field, "System.NonSerializedAttribute")) return false;
            if (!HoldsObjects(field.Type)) return false;
            return !Link(field);
        }

        /// <summary>Whether the field is a link by the model's rule (its Links): declared as a place
        /// of a deck or as `object` and not [Holds], or declared [Link].</summary>
        internal static bool Link(IFieldSymbol field) =>
            !Has(field, "Zelkor.Zeduva.HoldsAttribute") && (Has(field, "Zelkor.Zeduva.LinkAttribute") || IsPlace(field.Type));

        /// <summary>Whether objects of the class may lie in a deck: a public class of the model, or one
        /// of its interfaces (not the machinery of saves, copies and looks), that is not IApart.</summary>
        internal static bool MayLieInDeck(INamedTypeSymbol type) =>
            type.TypeKind == TypeKind.Class && InModel(type) &&
            !type.AllInterfaces.Any(face => face.ToDisplayString() == "Zelkor.Zeduva.IApart") &&
            (type.DeclaredAccessibility == Accessibility.Public || type.AllInterfaces.Any(InModel));

        /// <summary>Whether a field of the type can hold an object of the model: a reference but a
        /// text or a delegate, an array only where its items can.</summary>
        private static bool HoldsObjects(ITypeSymbol type) =>
            type is IArrayTypeSymbol array ? HoldsObjects(array.ElementType)
            : type.IsReferenceType && type.SpecialType != SpecialType.System_String && type.TypeKind != TypeKind.Delegate;

        private static bool InModel(INamedTypeSymbol face)
        {
            string space = face.ContainingNamespace?.ToDisplayString() ?? "";
            return space == "Zelkor.Zeduva" || space.StartsWith("Zelkor.Zeduva.", System.StringComparison.Ordinal);
        }

        private static bool Has(IFieldSymbol field, string attribute) =>
            field.GetAttributes().Any(a => a.AttributeClass?.ToDisplayString() == attribute);

        private static bool IsPlace(ITypeSymbol type) =>
            type.SpecialType == SpecialType.System_Object || Places.Contains(type.OriginalDefinition.ToDisplayString()) ||
            type.AllInterfaces.Any(face => Places.Contains(face.OriginalDefinition.ToDisplayString()));

        private static string Shown(IFieldSymbol field) => field.AssociatedSymbol?.Name ?? field.Name;

        /// <summary>Whether the write stores as the object is made: in an initializer of a new
        /// object's members or of the field, or in a constructor of the field's class on the object
        /// itself (`field` or `this.field`).</summary>
        internal static bool AsMade(SemanticModel model, ExpressionSyntax written, IFieldSymbol field)
        {
            if (written.Parent is AssignmentExpressionSyntax { Parent: InitializerExpressionSyntax } && written is IdentifierNameSyntax) return true;
            bool own = written is IdentifierNameSyntax || written is MemberAccessExpressionSyntax { Expression: ThisExpressionSyntax };
            if (!own) return false;
            ISymbol within = model.GetEnclosingSymbol(written.SpanStart);
            if (within is IFieldSymbol or IPropertySymbol) return true;
            if (within is not IMethodSymbol { MethodKind: MethodKind.Constructor } constructor) return false;
            for (INamedTypeSymbol type = constructor.ContainingType; type != null; type = type.BaseType)
                if (SymbolEqualityComparer.Default.Equals(type.OriginalDefinition, field.ContainingType.OriginalDefinition)) return true;
            return false;
        }
    }
}
